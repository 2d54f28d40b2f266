#include "drawing/straight_segment.h"

#include <algorithm>
#include <cmath>

namespace optica {

namespace {

// Far beyond any screen, and small enough that a span scaled by any device
// ratio still fits an int: clamping a far end here leaves the visible pixels
// as they are.
constexpr double kFar = 1 << 22;

double Clamped(double v)
{
    return std::clamp(v, -kFar, kFar);
}

struct Span {
    int first;
    int count;
};

// Device pixels covered on one axis by a segment from lo to hi (lo <= hi).
Span SpanOf(double lo, double hi, double ratio)
{
    lo = Clamped(lo);
    hi = Clamped(hi);
    if (ratio == 1.0) {
        const double first = std::floor(lo);
        const double last = std::floor(hi);
        return {static_cast<int>(first), static_cast<int>(last - first) + 1};
    }
    if (ratio < 1.0) {
        // A pen narrower than a device pixel is drawn one device pixel wide:
        // the pixels that the middle of the first and last client pixels
        // fall in, and all between, so that no line ever vanishes.
        const double first = std::floor(ratio * (lo + 0.5));
        const double last = std::floor(ratio * (hi + 0.5));
        return {static_cast<int>(first), static_cast<int>(last - first) + 1};
    }
    const auto first = static_cast<int>(std::floor(ratio * lo - 0.5)) + 1;
    const auto last = static_cast<int>(std::floor(ratio * (hi + 1) - 0.5));
    return {first, std::max(last - first + 1, 0)};
}

}  // namespace

std::optional<DevicePixels> StraightSegmentPixels(float x1, float y1, float x2, float y2,
                                                  double ratio)
{
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2) ||
        (x1 != x2 && y1 != y2)) {
        return std::nullopt;
    }
    if (x1 == x2 && y1 == y2 && (x1 != std::floor(x1) || y1 != std::floor(y1))) {
        // Qt sets the pixels of a point between pixels by rules of its own,
        // which differ between its releases: left to each shell.
        return std::nullopt;
    }
    const Span across = SpanOf(std::min(x1, x2), std::max(x1, x2), ratio);
    const Span down = SpanOf(std::min(y1, y2), std::max(y1, y2), ratio);
    return DevicePixels{across.first, down.first, across.count, down.count};
}

}  // namespace optica
