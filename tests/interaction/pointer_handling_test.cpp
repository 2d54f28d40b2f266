/*
 * Checks how presses, moves and releases change the bench and what they send to the surface. The
 * table-driven tests build a fresh PointerDriver for each row, which starts from an already
 * painted bench with an empty log. A test usually snapshots the state, calls Take to drop earlier
 * entries, sends one event, then compares both the new state and the new log. That order matters:
 * without the Take, calls from the setup would be counted as the event's own. A "cls" entry in the
 * log stands for one full redraw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "drag_cases.h"
#include "pointer_driver.h"

namespace optica::test {
namespace {

using Log = std::vector<std::string>;

// The five positions and sizes a drag may change.
void ExpectSameGeometry(const BenchState& got, const BenchState& want)
{
    // The image, flags and hint are left out, so a test that cares about those compares them
    // itself.
    EXPECT_EQ(got.ObjectX, want.ObjectX);
    EXPECT_EQ(got.LensX, want.LensX);
    EXPECT_EQ(got.FocalLength, want.FocalLength);
    EXPECT_EQ(got.ObjectHeight, want.ObjectHeight);
    EXPECT_EQ(got.AxisY, want.AxisY);
}

// ---------------------------------------------------------------- press

struct PressCase {
    const char* what;
    float x, y;
    Flags flags;
    const char* cursorEntry;  // null: the press does nothing at all
};

// The start-up bench puts the object at x 100 with its tip at y 125, the lens at x 300, the focal
// point at x 400 and the axis at y 175. Tip and object share x 100, so only y tells them apart;
// the axis is pressed at x 250, clear of the upright handles.
const PressCase kPresses[] = {
    {"tip", 100, 125, {1, 0, 0, 0, 0}, "cursor 7"},
    {"object", 100, 150, {0, 1, 0, 0, 0}, "cursor 9"},
    {"lens", 300, 100, {0, 0, 1, 0, 0}, "cursor 9"},
    {"focal point", 400, 100, {0, 0, 0, 1, 0}, "cursor 9"},
    {"axis", 250, 175, {0, 0, 0, 0, 1}, "cursor 7"},
    {"empty space", 200, 100, {0, 0, 0, 0, 0}, nullptr},
};

TEST(MouseDown, GrabsTheHandleUnderThePointerAndDrawsNothing)
{
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(c.what);
        PointerDriver d;
        d.Move(c.x, c.y);  // hover first, so a hint may be up
        // Taken after the hover, so that a hint the hover raised belongs to the baseline and the
        // press must leave it as it is.
        const BenchState before = d.s;
        d.Take();

        d.Down(c.x, c.y);

        const Log log = d.Take();
        // The whole log is compared, so one cursor entry also proves that there was no redraw and
        // no default cursor set first.
        EXPECT_EQ(log, c.cursorEntry ? Log{c.cursorEntry} : Log{});
        EXPECT_EQ(FlagsOf(d.s), c.flags);
        ExpectSameGeometry(d.s, before);
        EXPECT_EQ(d.s.HintVisible, before.HintVisible);
        EXPECT_EQ(d.s.HintX, before.HintX);
        EXPECT_EQ(d.s.HintY, before.HintY);
    }
}

// ---------------------------------------------------------------- drag steps

TEST(MouseMove, DragStepsFollowThePointerWithinTheirLimits)
{
    for (const DragCase& c : kDrags) {
        SCOPED_TRACE(c.what);
        PointerDriver d;
        d.Down(c.pressX, c.pressY);
        const Flags grabbed = FlagsOf(d.s);
        for (const Step& step : c.steps) {
            SCOPED_TRACE("to (" + std::to_string(step.x) + ", " + std::to_string(step.y) + ")");
            // Only the dragged field is replaced in the copy, so the geometry check below also
            // catches a step that disturbs one of the other four. For a refused step the wanted
            // value is the one already held.
            BenchState want = d.s;
            want.*c.field = step.want;
            d.Take();

            EXPECT_EQ(d.Move(step.x, step.y), step.accepted);

            const Log log = d.Take();
            // The driver paints only when MouseMove returns true, so a refused step must leave no
            // "cls" at all.
            EXPECT_EQ(std::count(log.begin(), log.end(), "cls"), step.accepted ? 1 : 0);
            EXPECT_FALSE(Contains(log, "cursor 0")) << "a drag step must not hover";
            ExpectSameGeometry(d.s, want);
            EXPECT_EQ(FlagsOf(d.s), grabbed);
            EXPECT_EQ(d.s.HintVisible, 0);
        }
    }
}

TEST(MouseMove, LensDragCarriesBothFocalPointsAndRecomputesTheImage)
{
    PointerDriver d;
    ASSERT_TRUE(d.s.ImageX.has_value());
    // The object stands 200 left of a lens of focal length 100, so the image lies 200 right of it:
    // 300 + 200 = 500.
    EXPECT_DOUBLE_EQ(*d.s.ImageX, 500);  // from the first paint

    d.Down(300, 100);
    ASSERT_TRUE(d.Move(250, 100));

    const Log run = LastRun(d.Take());
    // The focal marks stand at 250 + 100 and 250 - 100, from 5 above to 5 below the axis at y 175.
    // The lens line reaches 130 either way, from 45 to 305.
    EXPECT_TRUE(Contains(run, "line 350,170 350,180"));
    EXPECT_TRUE(Contains(run, "line 150,170 150,180"));
    EXPECT_TRUE(Contains(run, "line 250,45 250,305"));
    EXPECT_EQ(d.s.FocalLength, 100);
    EXPECT_EQ(d.s.ObjectX, 100);
    // Object 150 left of a lens of focal length 100: image 300 right of it.
    ASSERT_TRUE(d.s.ImageX.has_value());
    EXPECT_DOUBLE_EQ(*d.s.ImageX, 550);
}

// ---------------------------------------------------------------- several flags

struct SecondPressCase {
    const char* what;
    float firstX, firstY;    // the first press
    float startX, startY;    // one accepted move of the first drag
    float secondX, secondY;  // the second press, during the drag
    const char* cursorEntry;
    float moveX, moveY;  // the move that shows which flag governs
    bool accepted;
    // The one field that the deciding move may change; the others must keep their values.
    double BenchState::* field;
    double want;
};

// Each deciding move changes both x and y or otherwise lands where the wrong flag would give
// another result. In the first row the object has moved to x 150, so the tip is pressed there; the
// move to y 100 then gives a height of 175 - 100 = 75, while ObjectX must stay 150 although the
// pointer is at x 200.
const SecondPressCase kSecondPresses[] = {
    {"object drag, then the tip: the height takes over", 100, 150, 150, 150, 150, 125, "cursor 7",
     200, 100, true, &BenchState::ObjectHeight, 75},
    {"lens drag, then the axis: the lens keeps the moves", 300, 100, 320, 100, 250, 175, "cursor 7",
     340, 60, true, &BenchState::LensX, 340},
    {"lens drag, then the axis: a refused lens step does not fall to the axis", 300, 100, 320, 100,
     250, 175, "cursor 7", 50, 60, false, &BenchState::LensX, 320},
    {"focal drag, then the lens: the lens takes over", 400, 100, 420, 100, 300, 50, "cursor 9", 330,
     50, true, &BenchState::LensX, 330},
    {"axis drag, then the object: the object takes over", 250, 175, 250, 150, 100, 60, "cursor 9",
     120, 30, true, &BenchState::ObjectX, 120},
};

TEST(MouseMove, TwoFlagsSetFollowTheFirstInPriority)
{
    for (const SecondPressCase& c : kSecondPresses) {
        SCOPED_TRACE(c.what);
        PointerDriver d;
        d.Down(c.firstX, c.firstY);
        ASSERT_TRUE(d.Move(c.startX, c.startY));
        const Flags first = FlagsOf(d.s);
        d.Take();

        d.Down(c.secondX, c.secondY);
        EXPECT_EQ(d.Take(), Log{c.cursorEntry});
        int set = 0;
        // Each flag set by the first press must survive the second. With a total of two, the
        // second press has then added exactly one.
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_TRUE(first[i] == 0 || FlagsOf(d.s)[i] == 1) << "first flag lost";
            set += FlagsOf(d.s)[i];
        }
        EXPECT_EQ(set, 2);

        BenchState want = d.s;
        want.*c.field = c.want;
        EXPECT_EQ(d.Move(c.moveX, c.moveY), c.accepted);
        ExpectSameGeometry(d.s, want);

        // A single release must clear both flags, not just the one that governed the moves.
        d.Up();
        EXPECT_EQ(FlagsOf(d.s), (Flags{0, 0, 0, 0, 0}));
    }
}

// ---------------------------------------------------------------- release

TEST(MouseUp, EndsEveryDragAndRestoresTheDefaultCursorWithoutRedraw)
{
    PointerDriver d;
    d.Down(100, 150);
    d.Down(300, 100);  // the object strip ends at 104, so this is the lens
    d.Down(250, 175);
    // Presses without a release between them add up, so three handles are held at once here.
    ASSERT_EQ(FlagsOf(d.s), (Flags{0, 1, 1, 0, 1}));
    const BenchState before = d.s;
    d.Take();

    d.Up();

    EXPECT_EQ(d.Take(), Log{"cursor 0"});
    EXPECT_EQ(FlagsOf(d.s), (Flags{0, 0, 0, 0, 0}));
    ExpectSameGeometry(d.s, before);

    // The next move over the lens hovers instead of dragging.
    EXPECT_TRUE(d.Move(310, 100));
    // A lens flag left set would have carried the lens to 310.
    EXPECT_EQ(d.s.LensX, 300);
    EXPECT_EQ(d.s.HintVisible, 0);  // x 310 lies outside the lens strip
}

// ---------------------------------------------------------------- hover

struct HoverCase {
    const char* what;
    float x, y;
    MousePointer cursor;
};

const HoverCase kHovers[] = {
    {"tip", 100, 125, MousePointer::SizeNS},  {"object", 100, 150, MousePointer::SizeWE},
    {"lens", 300, 100, MousePointer::SizeWE}, {"focal point", 400, 100, MousePointer::SizeWE},
    {"axis", 250, 175, MousePointer::SizeNS}, {"empty space", 200, 100, MousePointer::Default},
};

TEST(Hover, SetsTheDefaultCursorFirstThenTheHandlesAndAlwaysRedraws)
{
    for (const HoverCase& c : kHovers) {
        SCOPED_TRACE(c.what);
        PointerDriver d;
        // From a handle of the other shape, so a stale cursor would show.
        d.Move(c.cursor == MousePointer::SizeNS ? 300.0f : 250.0f, 175);
        for (int round = 0; round < 2; ++round) {  // the same spot twice: still redrawn
            d.Take();
            EXPECT_TRUE(d.Move(c.x, c.y));
            const Log log = d.Take();

            Log want{"cursor 0"};
            if (c.cursor != MousePointer::Default) {
                want.push_back("cursor " + std::to_string(static_cast<int>(c.cursor)));
            }
            want.push_back("cls");
            // Stops the test before the prefix below is cut from a log that is too short, which
            // would run past its end.
            ASSERT_GE(log.size(), want.size());
            // Comparing the prefix fixes the order: default cursor, then the handle's shape if
            // there is one, then the redraw straight after.
            EXPECT_EQ(Log(log.begin(), log.begin() + static_cast<long>(want.size())), want);
            EXPECT_EQ(std::count(log.begin(), log.end(), "cls"), 1);
            EXPECT_EQ(d.w.GetMousePointer(), c.cursor);
            EXPECT_EQ(d.s.HintVisible, c.cursor != MousePointer::Default ? 1 : 0);
        }
        EXPECT_EQ(FlagsOf(d.s), (Flags{0, 0, 0, 0, 0}));
    }
}

TEST(Hover, HintFollowsThePointerAndLeavingTheHandleRemovesIt)
{
    PointerDriver d;
    d.Move(300, 100);
    // The hint sits 10 right of and 10 below the pointer, so (300, 100) gives (310, 110). Matching
    // the tail of the log also proves that nothing is painted over it.
    EXPECT_TRUE(EndsWith(d.Take(), HintTail(310, 110)));

    d.Move(301, 90);
    EXPECT_TRUE(EndsWith(d.Take(), HintTail(311, 100)));

    d.Move(200, 100);
    const Log run = LastRun(d.Take());
    EXPECT_FALSE(Contains(run, kHintEntry));
    EXPECT_EQ(d.s.HintVisible, 0);
    EXPECT_EQ(d.w.GetMousePointer(), MousePointer::Default);
    EXPECT_EQ(d.s.HintX, 311);  // the last position is kept
    EXPECT_EQ(d.s.HintY, 100);
}

TEST(Hover, PressOnEmptySpaceThenMoveOntoAHandleHoversButDoesNotDrag)
{
    PointerDriver d;
    d.Down(200, 100);
    EXPECT_TRUE(d.Take().empty());

    d.Move(300, 100);  // button still held
    EXPECT_EQ(d.w.GetMousePointer(), MousePointer::SizeWE);
    EXPECT_EQ(d.s.HintVisible, 1);
    // Still within the lens strip, but 2 off its line, so a drag would show as LensX 298.
    d.Move(298, 100);
    EXPECT_EQ(d.s.LensX, 300);
    EXPECT_EQ(FlagsOf(d.s), (Flags{0, 0, 0, 0, 0}));
}

// ---------------------------------------------------------------- the hint's life

TEST(Hint, StaysThroughPressAndReleaseAndGoesWithTheFirstDragMove)
{
    PointerDriver d;
    d.Move(300, 100);
    d.Take();

    d.Down(300, 100);
    EXPECT_EQ(d.s.HintVisible, 1);
    // A paint without any pointer event draws from the state alone, so the hint must still be
    // there.
    d.Paint();  // e.g. the window uncovered
    EXPECT_TRUE(EndsWith(d.Take(), HintTail(310, 110)));

    d.Up();
    EXPECT_EQ(d.Take(), Log{"cursor 0"});  // default cursor over the handle, no redraw
    EXPECT_EQ(d.s.HintVisible, 1);
    d.Paint();
    EXPECT_TRUE(EndsWith(d.Take(), HintTail(310, 110)));

    d.Down(300, 100);
    ASSERT_TRUE(d.Move(320, 100));
    EXPECT_EQ(d.s.HintVisible, 0);
    EXPECT_FALSE(Contains(d.Take(), kHintEntry));
}

TEST(Hint, ARefusedFirstStepClearsTheFlagButLeavesTheScreenUntilTheNextPaint)
{
    PointerDriver d;
    d.Move(100, 150);
    ASSERT_EQ(d.s.HintVisible, 1);
    d.Down(100, 150);
    d.Take();

    // The object would end up right of the lens at 300, so the step is refused.
    EXPECT_FALSE(d.Move(310, 150));
    // With no calls made, the hint remains on the screen although its flag is cleared on the next
    // line.
    EXPECT_TRUE(d.Take().empty());
    EXPECT_EQ(d.s.HintVisible, 0);

    d.Paint();
    EXPECT_FALSE(Contains(d.Take(), kHintEntry));
}

struct HintYCase {
    float y;
    std::int16_t want;
};

TEST(Hint, YIsPointerPlusTenRoundedHalfToEvenAndSaturated)
{
    // The sums 10.5, 11.5 and 12.5 become 10, 12 and 12, as ties go to the even neighbour; -11.5
    // gives -1.5 and so -2. At the limits, 32757 just fits as 32767, while 32758 would give 32768
    // and is held at 32767.
    const HintYCase cases[] = {
        {0.5f, 10},      {1.5f, 12},       {2.5f, 12},       {-10.5f, 0},
        {-11.5f, -2},    {32757, 32767},   {32758, 32767},   {32760, 32767},
        {1.0e6f, 32767}, {-32778, -32768}, {-32779, -32768}, {-1.0e6f, -32768},
    };
    for (const HintYCase& c : cases) {
        SCOPED_TRACE(c.y);
        PointerDriver d;
        d.Move(300, c.y);  // on the lens strip at any height
        ASSERT_EQ(d.s.HintVisible, 1);
        EXPECT_EQ(d.s.HintY, c.want);
    }
}

TEST(Hint, XIsPointerPlusTenInSinglePrecision)
{
    // Crossing 512 costs a bit in single precision, which a double sum keeps.
    const float x = 509.9f;
    const double single = static_cast<double>(x + 10.0f);
    // Guards the test itself: if both sums were equal, the check below could not tell single from
    // double precision.
    ASSERT_NE(single, static_cast<double>(x) + 10.0);

    PointerDriver d;
    d.Move(x, 175);  // on the axis
    ASSERT_EQ(d.s.HintVisible, 1);
    EXPECT_EQ(d.s.HintX, single);
}

}  // namespace
}  // namespace optica::test
