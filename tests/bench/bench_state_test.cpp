/*
 * Checks what a BenchState holds when just made and what InitBench does to one already in use: it
 * restores the handles, clears drags and hint, and keeps the last image.
 */
#include <gtest/gtest.h>

#include "bench/bench_state.h"

namespace optica {
namespace {

TEST(BenchState, BeforeAnyImageThereIsNoImageXAndTipYIsZero)
{
    const BenchState s;
    EXPECT_FALSE(s.ImageX.has_value());
    EXPECT_EQ(s.ImageTipY, 0);
}

TEST(InitBench, ResetsEveryOtherFieldFromAnyState)
{
    BenchState s;
    s.AxisY = -40;
    s.LensX = 900;
    s.ObjectX = 12;
    s.ObjectHeight = -7;
    s.FocalLength = 1;
    s.DragObject = 1;
    s.DragHeight = 1;
    s.DragLens = 1;
    s.DragFocus = 1;
    s.DragAxis = 1;
    s.HintVisible = 1;
    s.HintX = 410;
    s.HintY = -3;
    InitBench(s);
    // Compared with a second bench, not with literals, so the start-up values can change without
    // touching this test.
    BenchState fresh;
    InitBench(fresh);
    EXPECT_EQ(s.AxisY, fresh.AxisY);
    EXPECT_EQ(s.LensX, fresh.LensX);
    EXPECT_EQ(s.ObjectX, fresh.ObjectX);
    EXPECT_EQ(s.ObjectHeight, fresh.ObjectHeight);
    EXPECT_EQ(s.FocalLength, fresh.FocalLength);
    EXPECT_EQ(s.DragObject + s.DragHeight + s.DragLens + s.DragFocus + s.DragAxis, 0);
    EXPECT_EQ(s.HintVisible, 0);
    EXPECT_EQ(s.HintX, 0);
    EXPECT_EQ(s.HintY, 0);
}

TEST(InitBench, LeavesTheLastImageAlone)
{
    BenchState s;
    // Both values differ from a new bench's, so a reset would show.
    s.ImageX = 123.25;
    s.ImageTipY = -77;
    InitBench(s);
    ASSERT_TRUE(s.ImageX.has_value());
    EXPECT_EQ(*s.ImageX, 123.25);
    EXPECT_EQ(s.ImageTipY, -77);
}

}  // namespace
}  // namespace optica
