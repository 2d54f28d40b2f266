/*
 * Checks the two helpers that bring numbers into the 16-bit range. RoundToInt16 takes a real to
 * the nearest whole number, and SaturatingSub16 subtracts; both stop at -32768 and 32767 where a
 * plain conversion or subtraction could leave the range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bench/int16.h"

namespace optica {
namespace {

TEST(RoundToInt16, WholeNumbersStayAsTheyAre)
{
    EXPECT_EQ(RoundToInt16(0.0), 0);
    EXPECT_EQ(RoundToInt16(225.0), 225);
    EXPECT_EQ(RoundToInt16(-4825.0), -4825);
    EXPECT_EQ(RoundToInt16(32767.0), 32767);
    EXPECT_EQ(RoundToInt16(-32768.0), -32768);
}

TEST(RoundToInt16, NearestWholeNumber)
{
    EXPECT_EQ(RoundToInt16(174.49), 174);
    EXPECT_EQ(RoundToInt16(174.51), 175);
    EXPECT_EQ(RoundToInt16(-3.4), -3);
    EXPECT_EQ(RoundToInt16(-3.6), -4);
}

TEST(RoundToInt16, ExactHalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(RoundToInt16(0.5), 0);
    EXPECT_EQ(RoundToInt16(1.5), 2);
    EXPECT_EQ(RoundToInt16(2.5), 2);
    EXPECT_EQ(RoundToInt16(174.5), 174);
    EXPECT_EQ(RoundToInt16(175.5), 176);
    EXPECT_EQ(RoundToInt16(-0.5), 0);
    EXPECT_EQ(RoundToInt16(-1.5), -2);
    EXPECT_EQ(RoundToInt16(-2.5), -2);
    EXPECT_EQ(RoundToInt16(32766.5), 32766);
    EXPECT_EQ(RoundToInt16(-32767.5), -32768);
}

TEST(RoundToInt16, SaturatesOutsideTheRange)
{
    // The even neighbour of 32767.5 is 32768, one past the range, so the limit decides.
    EXPECT_EQ(RoundToInt16(32767.5), 32767);
    EXPECT_EQ(RoundToInt16(34175.0), 32767);
    EXPECT_EQ(RoundToInt16(1e300), 32767);
    EXPECT_EQ(RoundToInt16(std::numeric_limits<double>::infinity()), 32767);
    EXPECT_EQ(RoundToInt16(-32768.6), -32768);
    EXPECT_EQ(RoundToInt16(-33825.0), -32768);
    EXPECT_EQ(RoundToInt16(-std::numeric_limits<double>::infinity()), -32768);
}

// NaN compares false with both limits, so clamping by comparison alone does not catch it.
TEST(RoundToInt16, NaNMapsToZero)
{
    EXPECT_EQ(RoundToInt16(std::nan("")), 0);
}

TEST(SaturatingSub16, InRange)
{
    EXPECT_EQ(SaturatingSub16(225, 10), 215);
    EXPECT_EQ(SaturatingSub16(75, -10), 85);
    // -32758 - 10 is exactly -32768: the limit itself is a valid result, reached without clamping.
    EXPECT_EQ(SaturatingSub16(-32758, 10), -32768);
    EXPECT_EQ(SaturatingSub16(32757, -10), 32767);
}

TEST(SaturatingSub16, SaturatesInsteadOfWrapping)
{
    EXPECT_EQ(SaturatingSub16(32767, -10), 32767);
    // 32760 + 10 = 32770, which would wrap to -32766 in 16 bits.
    EXPECT_EQ(SaturatingSub16(32760, -10), 32767);
    EXPECT_EQ(SaturatingSub16(-32768, 10), -32768);
    EXPECT_EQ(SaturatingSub16(-32762, 10), -32768);
}

}  // namespace
}  // namespace optica
