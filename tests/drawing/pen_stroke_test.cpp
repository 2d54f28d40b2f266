#include "drawing/pen_stroke.h"

#include <gtest/gtest.h>

namespace optica::test {
namespace {

struct Case {
    const char* what;
    float x1, y1, x2, y2;
    DrawStyle style;
    PenStroke stroke;
};

const Case kCases[] = {
    {"solid: along the middle of its pixels, no dots",
     100,
     125,
     1300,
     425,
     DrawStyle::Solid,
     {100.5, 125.5, 1300.5, 425.5, 0, false}},
    {"dotted, 45 degrees: a dot of one step, from the outer edge of the end pixels",
     200,
     75,
     250,
     125,
     DrawStyle::Dotted,
     {200, 75, 251, 126, 1.4142135623730951, false}},
    {"dotted, shallow: the step counted along the longer axis",
     200,
     75,
     300,
     125,
     DrawStyle::Dotted,
     {200, 75.25, 301, 125.75, 1.118033988749895, false}},
    {"dotted backwards: extended at both ends all the same",
     300,
     125,
     200,
     75,
     DrawStyle::Dotted,
     {301, 125.75, 200, 75.25, 1.118033988749895, false}},
    {"no length: its one pixel, whatever the style",
     10.5F,
     3,
     10.5F,
     3,
     DrawStyle::Dotted,
     {11, 3.5, 11, 3.5, 0, true}},
};

TEST(PenStroke, EveryShellStrokesTheSameLine)
{
    for (const Case& c : kCases) {
        const PenStroke got = PenStrokeOf(c.x1, c.y1, c.x2, c.y2, c.style);
        EXPECT_DOUBLE_EQ(got.fromX, c.stroke.fromX) << c.what;
        EXPECT_DOUBLE_EQ(got.fromY, c.stroke.fromY) << c.what;
        EXPECT_DOUBLE_EQ(got.toX, c.stroke.toX) << c.what;
        EXPECT_DOUBLE_EQ(got.toY, c.stroke.toY) << c.what;
        EXPECT_DOUBLE_EQ(got.dot, c.stroke.dot) << c.what;
        EXPECT_EQ(got.point, c.stroke.point) << c.what;
    }
}

}  // namespace
}  // namespace optica::test
