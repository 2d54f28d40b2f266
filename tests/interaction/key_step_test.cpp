#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "drag_cases.h"
#include "interaction/handle_label.h"
#include "interaction/key_step.h"
#include "pointer_driver.h"

namespace optica::test {
namespace {

using Log = std::vector<std::string>;

// The whole bench, field by field: a refused step must leave every one alone.
void ExpectSameBench(const BenchState& got, const BenchState& want)
{
    EXPECT_EQ(got.AxisY, want.AxisY);
    EXPECT_EQ(got.LensX, want.LensX);
    EXPECT_EQ(got.ObjectX, want.ObjectX);
    EXPECT_EQ(got.ObjectHeight, want.ObjectHeight);
    EXPECT_EQ(got.FocalLength, want.FocalLength);
    EXPECT_EQ(got.ImageX, want.ImageX);
    EXPECT_EQ(got.ImageTipY, want.ImageTipY);
    EXPECT_EQ(FlagsOf(got), FlagsOf(want));
    EXPECT_EQ(got.HintVisible, want.HintVisible);
    EXPECT_EQ(got.HintX, want.HintX);
    EXPECT_EQ(got.HintY, want.HintY);
}

// Where the handle stands along the way it moves: the point a pointer holds.
double PlaceOf(const BenchState& s, Handle h)
{
    switch (h) {
    case Handle::Object: return s.ObjectX;
    case Handle::Tip: return s.AxisY - s.ObjectHeight;
    case Handle::Lens: return s.LensX;
    case Handle::Focus: return s.LensX + s.FocalLength;
    case Handle::Axis: return s.AxisY;
    case Handle::Marker: break;
    }
    return 0;
}

// The drag rules' table, through the keys: each step a key step from where
// the handle stands to the pointer's place along its way. A refused one
// changes nothing at all, and is not clamped to the limit.
TEST(KeyStep, FollowsTheDragRules)
{
    for (const DragCase& c : kDrags) {
        SCOPED_TRACE(c.what);
        PointerDriver d;
        const bool vertical = OrientationOf(c.handle) == Orientation::Vertical;
        for (const Step& step : c.steps) {
            SCOPED_TRACE("to (" + std::to_string(step.x) + ", " + std::to_string(step.y) + ")");
            const auto by =
                static_cast<float>((vertical ? step.y : step.x) - PlaceOf(d.s, c.handle));
            const BenchState before = d.s;
            d.Take();

            EXPECT_EQ(KeyStep(d.s, d.w, c.handle, by), step.accepted);

            EXPECT_EQ(d.s.*c.field, step.want);
            EXPECT_EQ(FlagsOf(d.s), (Flags{0, 0, 0, 0, 0}));
            if (!step.accepted) {
                ExpectSameBench(d.s, before);
                EXPECT_EQ(d.Take(), (Log{"cursor 0"}));  // the release's, already the shape
            } else {
                d.Paint();
            }
        }
    }
}

// A step that is no number (a screen reader's value that was none) or has no
// end is no drag at all: nothing moves and nothing is called.
TEST(KeyStep, AStepThatIsNoNumberDoesNothing)
{
    for (const double step :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        for (const Handle h : HandleOrder) {
            SCOPED_TRACE(std::to_string(static_cast<int>(h)) + " by " + std::to_string(step));
            PointerDriver d;
            const BenchState before = d.s;
            d.Take();
            EXPECT_FALSE(KeyStep(d.s, d.w, h, step));
            ExpectSameBench(d.s, before);
            EXPECT_EQ(d.Take(), Log{});
        }
    }
}

// Unlike a press, a key reaches a handle that another one covers: at x 102
// the lens lies in the object's strip, where every press finds the object.
TEST(KeyStep, ReachesAHandleThatAPressCannot)
{
    PointerDriver d;
    d.s.LensX = 102;
    d.Paint();
    d.Down(102, 250);
    EXPECT_EQ(FlagsOf(d.s), (Flags{0, 1, 0, 0, 0}));
    d.Up();

    EXPECT_TRUE(KeyStep(d.s, d.w, Handle::Lens, 1));
    EXPECT_EQ(d.s.LensX, 103);
    EXPECT_FALSE(KeyStep(d.s, d.w, Handle::Lens, -2));  // onto the object
    EXPECT_EQ(d.s.LensX, 103);
}

// A step is a drag: where a press reaches the handle, a key step and a drag
// by the same amount leave the same bench and draw the same scene.
TEST(KeyStep, IsThePointersDragStep)
{
    struct Grab {
        Handle handle;
        float x, y;  // where a press grabs it on the start-up bench
    };
    const Grab grabs[] = {{Handle::Object, 100, 150},
                          {Handle::Tip, 100, 125},
                          {Handle::Lens, 300, 175},
                          {Handle::Focus, 400, 175},
                          {Handle::Axis, 250, 175}};
    for (const Grab& g : grabs) {
        for (const float step : {-10.0F, -1.0F, 1.0F, 10.0F}) {
            SCOPED_TRACE(std::string(HandleName(g.handle)) + " by " + std::to_string(step));
            PointerDriver byKey;
            if (KeyStep(byKey.s, byKey.w, g.handle, step)) {
                byKey.Paint();
            }
            PointerDriver byPointer;
            byPointer.Down(g.x, g.y);
            const bool vertical = OrientationOf(g.handle) == Orientation::Vertical;
            byPointer.Move(vertical ? g.x : g.x + step, vertical ? g.y + step : g.y);
            const Log drawn = LastRun(byPointer.Take());
            byPointer.Up();
            ExpectSameBench(byKey.s, byPointer.s);
            EXPECT_EQ(LastRun(byKey.Take()), drawn);
        }
    }
}

TEST(KeyStep, DoesNothingDuringAPointerDrag)
{
    PointerDriver d;
    d.Down(300, 175);  // the lens
    const BenchState before = d.s;
    d.Take();
    EXPECT_FALSE(KeyStep(d.s, d.w, Handle::Object, 1));
    ExpectSameBench(d.s, before);
    EXPECT_EQ(d.Take(), Log{});
    EXPECT_TRUE(d.Move(320, 175));  // the drag goes on
    EXPECT_EQ(d.s.LensX, 320);
}

TEST(KeyStep, TakesTheHintAwayAsADragDoesAndKeepsThePointersShape)
{
    PointerDriver d;
    d.Move(300, 240);  // hovering on the lens: its cursor and the hint
    ASSERT_EQ(d.s.HintVisible, 1);
    d.Take();

    // Refused: the hint stays, as the screen still shows it.
    d.s.ObjectX = 298;
    EXPECT_FALSE(KeyStep(d.s, d.w, Handle::Object, 1));
    EXPECT_EQ(d.s.HintVisible, 1);
    EXPECT_EQ(d.w.GetMousePointer(), MousePointer::SizeWE);

    // Accepted: the redraw leaves the hint out; the shape stays the lens'.
    EXPECT_TRUE(KeyStep(d.s, d.w, Handle::Object, -1));
    d.Paint();
    EXPECT_EQ(d.s.HintVisible, 0);
    EXPECT_FALSE(Contains(d.Take(), kHintEntry));
    EXPECT_EQ(d.w.GetMousePointer(), MousePointer::SizeWE);
}

TEST(HandleLabel, NamesAndValues)
{
    BenchState s;
    InitBench(s);
    s.ObjectX = -40000;
    s.ObjectHeight = -7;
    const struct {
        Handle handle;
        const char* name;
        const char* value;
    } cases[] = {
        {Handle::Object, "Objecte", "x menys 40.000"},
        {Handle::Tip, "Punta de l'objecte", "alçada menys 7"},
        {Handle::Lens, "Lent", "x 300"},
        {Handle::Focus, "Focus", "x 400, distància focal 100"},
        {Handle::Axis, "Eix òptic", "alçada 141 sobre la vora inferior"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HandleName(c.handle), c.name);
        EXPECT_EQ(HandleValue(s, c.handle), c.value);
    }
}

}  // namespace
}  // namespace optica::test
