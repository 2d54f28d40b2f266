#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "pointer_driver.h"

namespace optica::test {
namespace {

// Random presses, moves and releases, near the handles and far outside the
// window: the constraints hold after every event and every redraw runs to its
// end, the hint last when it is visible.
TEST(PointerRandom, ConstraintsHoldAndEveryRedrawCompletes)
{
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> kind(0, 9);     // 0-2 press, 3-8 move, 9 release
    std::uniform_int_distribution<int> aim(0, 5);      // a handle, or anywhere
    std::uniform_int_distribution<int> jitter(-6, 6);  // around a handle's line
    std::uniform_int_distribution<int> far(-3000, 3000);
    std::uniform_int_distribution<int> huge(-100000, 100000);

    PointerDriver d;
    int redraws = 0;
    int refused = 0;
    int hinted = 0;
    for (int i = 0; i < 50000; ++i) {
        const BenchState& s = d.s;
        // Positions are whole pixels, as the window delivers them.
        auto nearX = [&]() -> double {
            switch (aim(rng)) {
            case 0: return s.ObjectX;
            case 1: return s.LensX;
            case 2: return s.LensX + s.FocalLength;
            case 3: return s.LensX - s.FocalLength;
            case 4: return far(rng);
            default: return huge(rng);
            }
        };
        auto nearY = [&]() -> double {
            switch (aim(rng)) {
            case 0:
            case 1: return s.AxisY;
            case 2:
            case 3: return s.AxisY - s.ObjectHeight;
            case 4: return far(rng);
            default: return huge(rng);
            }
        };
        const float x = static_cast<float>(nearX() + jitter(rng));
        const float y = static_cast<float>(nearY() + jitter(rng));
        const int k = kind(rng);
        const bool dragging = FlagsOf(s) != Flags{0, 0, 0, 0, 0};
        d.Take();

        if (k <= 2) {
            d.Down(x, y);
            ASSERT_EQ(d.w.Redraws(), 0) << "press redrew at event " << i;
        } else if (k <= 8) {
            const bool redraw = d.Move(x, y);
            ASSERT_TRUE(redraw || dragging) << "hover without redraw at event " << i;
            ASSERT_EQ(d.w.Redraws(), redraw ? 1 : 0) << "event " << i;
            if (redraw) {
                ++redraws;
                const std::vector<std::string> run = LastRun(d.w.Log());
                ASSERT_FALSE(run.empty());
                if (s.HintVisible != 0) {
                    ++hinted;
                    ASSERT_TRUE(EndsWith(run, HintTail(static_cast<float>(s.HintX), s.HintY)))
                        << "event " << i;
                } else {
                    ASSERT_FALSE(Contains(run, kHintEntry)) << "event " << i;
                }
            } else {
                ++refused;
            }
            if (dragging) {
                ASSERT_EQ(s.HintVisible, 0);
            }
        } else {
            d.Up();
            ASSERT_EQ(d.w.Redraws(), 0) << "release redrew at event " << i;
            ASSERT_EQ(FlagsOf(s), (Flags{0, 0, 0, 0, 0}));
        }

        ASSERT_GT(s.LensX - s.ObjectX, 1) << "event " << i;
        ASSERT_GT(s.FocalLength, 0) << "event " << i;
    }
    // The run must have exercised both outcomes of a move, and the hint.
    EXPECT_GT(redraws, 1000);
    EXPECT_GT(refused, 100);
    EXPECT_GT(hinted, 1000);
}

}  // namespace
}  // namespace optica::test
