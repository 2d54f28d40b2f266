#pragma once

#include <cstdint>

namespace optica {

// Nearest whole number, an exact half to the even neighbour, saturated to
// -32768..32767. NaN has no nearest integer and maps to 0.
std::int16_t RoundToInt16(double v);

// 16-bit subtraction that saturates at the bounds instead of wrapping.
std::int16_t SaturatingSub16(std::int16_t a, std::int16_t b);

}  // namespace optica
