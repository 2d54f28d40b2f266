/*
 * Brings values into the 16-bit range by clamping, so a coordinate too far away stays at the limit
 * instead of wrapping to the other side.
 */
#include "bench/int16.h"

#include <cmath>
#include <limits>

namespace optica {

namespace {
constexpr double kMin = std::numeric_limits<std::int16_t>::min();
constexpr double kMax = std::numeric_limits<std::int16_t>::max();
}  // namespace

std::int16_t RoundToInt16(double v)
{
    if (std::isnan(v)) {
        return 0;
    }
    // nearbyint honours the rounding mode, which is round-half-even by default.
    const double r = std::nearbyint(v);
    // Clamped before the cast, because converting an out-of-range double is undefined behaviour.
    // Infinities end here too.
    if (r <= kMin) {
        return std::numeric_limits<std::int16_t>::min();
    }
    if (r >= kMax) {
        return std::numeric_limits<std::int16_t>::max();
    }
    return static_cast<std::int16_t>(r);
}

std::int16_t SaturatingSub16(std::int16_t a, std::int16_t b)
{
    // Subtracted in int: 32767 - (-1) gives 32768, which then clamps to 32767.
    const int wide = int{a} - int{b};
    if (wide < std::numeric_limits<std::int16_t>::min()) {
        return std::numeric_limits<std::int16_t>::min();
    }
    if (wide > std::numeric_limits<std::int16_t>::max()) {
        return std::numeric_limits<std::int16_t>::max();
    }
    return static_cast<std::int16_t>(wide);
}

}  // namespace optica
