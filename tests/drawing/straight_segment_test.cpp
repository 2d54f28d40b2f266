/*
 * Checks the rectangle of device pixels that StraightSegmentPixels gives for a line along a row or
 * a column. A table pins exact rectangles, and the cases that must give none, at ratios from 0.25
 * to 2. A sweep over ratios, positions and lengths then checks only that a line keeps at least one
 * pixel each way.
 */
#include "drawing/straight_segment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace optica::test {
namespace {

struct Case {
    const char* what;
    float x1, y1, x2, y2;
    double ratio;
    // Empty where no rectangle may come back: a slanted line, a NaN coordinate, or a line of no
    // length that lies between pixels.
    std::optional<DevicePixels> pixels;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// An infinite end must still give a finite rectangle: the expected one runs from -2^22 to 2^22, so
// with both end pixels it is 2^23 + 1 wide.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Up to ratio 1 both scaled ends are floored and both pixels count: the lens at 0.67 runs from
// 30.15 to 204.35, rows 30 to 204, 175 high. Above 1 the pixel's two edges are rounded: at 1.5,
// column 10 spans 15 to 16.5, giving 15 to 17, 2 wide, while column 11 spans 16.5 to 18, giving 17
// to 18, 1 wide.
const Case kCases[] = {
    {"the axis at 1:1: both end pixels and all between", 0, 175, 1300, 175, 1, {{0, 175, 1301, 1}}},
    {"drawn from either end", 1300, 175, 0, 175, 1, {{0, 175, 1301, 1}}},
    {"the image after a lens drag, at 1:1: the column it falls in",
     516.666687F,
     175,
     516.666687F,
     125,
     1,
     {{516, 125, 1, 51}}},
    {"fractional ends at 1:1", 10, 10.9F, 10, 20.2F, 1, {{10, 10, 1, 11}}},
    {"no length, on a pixel", 10, 12, 10, 12, 1, {{10, 12, 1, 1}}},
    {"no length, on a pixel at 2", 10, 12, 10, 12, 2, {{20, 24, 2, 2}}},
    {"no length between pixels: left to the shells", 10.5F, 10.25F, 10.5F, 10.25F, 1, std::nullopt},
    {"whole pixels at 2: each client pixel a 2 x 2 square",
     300,
     45,
     300,
     305,
     2,
     {{600, 90, 2, 522}}},
    {"a quarter pixel right at 2", 10.25F, 10, 10.25F, 20, 2, {{21, 20, 2, 22}}},
    {"three quarters right at 2", 10.75F, 10, 10.75F, 20, 2, {{22, 20, 2, 22}}},
    {"whole pixels at 1.5: one or two device pixels", 10, 10, 10, 20, 1.5, {{15, 15, 2, 17}}},
    {"the next column at 1.5", 11, 10, 11, 20, 1.5, {{17, 15, 1, 17}}},
    {"a fraction at 1.5", 10.375F, 10, 10.375F, 20, 1.5, {{16, 15, 1, 17}}},
    {"no length between pixels at 2", 10.5F, 10, 10.5F, 10, 2, std::nullopt},
    {"left of the client area: negative pixels", -3.5F, 5, -3.5F, 6, 1, {{-4, 5, 1, 2}}},
    {"an end far off keeps the visible pixels",
     -kInf,
     100,
     1e30F,
     100,
     1,
     {{-(1 << 22), 100, (1 << 23) + 1, 1}}},
    {"the axis at 0.5: one device pixel across", 0, 175, 1300, 175, 0.5, {{0, 87, 651, 1}}},
    {"the lens at 0.67", 300, 45, 300, 305, 0.67, {{201, 30, 1, 175}}},
    {"the axis at 0.25", 0, 175, 1300, 175, 0.25, {{0, 43, 326, 1}}},
    {"a short tick at 0.25: still a pixel", 400, 170, 400, 171, 0.25, {{100, 42, 1, 1}}},
    {"slanted", 0, 0, 10, 1, 1, std::nullopt},
    {"not a number", kNaN, 0, kNaN, 10, 1, std::nullopt},
    {"not a number on the other axis", 5, kNaN, 5, 10, 2, std::nullopt},
};

TEST(StraightSegmentPixels, AlongRowsAndColumns)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto got = StraightSegmentPixels(c.x1, c.y1, c.x2, c.y2, c.ratio);
        // Must stop the test on a mismatch, because the checks below read through both optionals.
        // The rows after a failing one are then not run.
        ASSERT_EQ(got.has_value(), c.pixels.has_value());
        if (got) {
            EXPECT_EQ(got->x, c.pixels->x);
            EXPECT_EQ(got->y, c.pixels->y);
            EXPECT_EQ(got->width, c.pixels->width);
            EXPECT_EQ(got->height, c.pixels->height);
        }
    }
}

}  // namespace
}  // namespace optica::test

namespace optica::test {
namespace {

// At every ratio a page or a screen may have, a line along a row or a column
// gets at least one device pixel each way: none vanishes.
TEST(StraightSegmentPixels, NoLineVanishesAtAnyRatio)
{
    for (double ratio = 0.25; ratio <= 4.0; ratio += 0.05) {
        // Steps of an eighth are exact in float, so the sweep meets whole pixels exactly as well
        // as the fractions between them.
        for (float at = 0; at < 3; at += 0.125F) {
            for (const float length : {0.0F, 0.25F, 1.0F, 7.5F}) {
                const auto across = StraightSegmentPixels(at, 10, at, 10 + length, ratio);
                const auto along = StraightSegmentPixels(10, at, 10 + length, at, ratio);
                for (const auto& got : {across, along}) {
                    if (got) {
                        EXPECT_GE(got->width, 1) << ratio << ' ' << at << ' ' << length;
                        EXPECT_GE(got->height, 1) << ratio << ' ' << at << ' ' << length;
                    } else {
                        // Only a point between pixels is left to the shells.
                        EXPECT_EQ(length, 0.0F);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace optica::test
