#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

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

struct KeyCase {
    const char* what;
    Handle handle;
    double BenchState::* set;  // a field to place first (null: the start-up bench)
    double value;
    float step;
    double BenchState::* field;  // what the step changes
    double want;                 // that field afterwards
    bool accepted;
};

const KeyCase kKeys[] = {
    {"object right", Handle::Object, nullptr, 0, 1, &BenchState::ObjectX, 101, true},
    {"object ten left", Handle::Object, nullptr, 0, -10, &BenchState::ObjectX, 90, true},
    {"object to 2 px left of the lens", Handle::Object, &BenchState::ObjectX, 297, 1,
     &BenchState::ObjectX, 298, true},
    {"object onto the lens' limit: refused", Handle::Object, &BenchState::ObjectX, 298, 1,
     &BenchState::ObjectX, 298, false},
    {"tip up is taller", Handle::Tip, nullptr, 0, -1, &BenchState::ObjectHeight, 51, true},
    {"tip ten down", Handle::Tip, nullptr, 0, 10, &BenchState::ObjectHeight, 40, true},
    {"tip from the axis to below it", Handle::Tip, &BenchState::ObjectHeight, 0, 1,
     &BenchState::ObjectHeight, -1, true},
    {"lens right", Handle::Lens, nullptr, 0, 1, &BenchState::LensX, 301, true},
    // At x 102 the lens lies in the object's strip, where no press reaches it.
    {"lens inside the object's strip, away", Handle::Lens, &BenchState::LensX, 102, 1,
     &BenchState::LensX, 103, true},
    {"lens onto the object: refused", Handle::Lens, &BenchState::LensX, 102, -1, &BenchState::LensX,
     102, false},
    {"lens ten onto the object: refused, not clamped", Handle::Lens, &BenchState::LensX, 105, -10,
     &BenchState::LensX, 105, false},
    {"focal point ten right", Handle::Focus, nullptr, 0, 10, &BenchState::FocalLength, 110, true},
    {"focal point to 1 px", Handle::Focus, &BenchState::FocalLength, 2, -1,
     &BenchState::FocalLength, 1, true},
    {"focal point onto the lens: refused", Handle::Focus, &BenchState::FocalLength, 1, -1,
     &BenchState::FocalLength, 1, false},
    {"axis down", Handle::Axis, nullptr, 0, 1, &BenchState::AxisY, 176, true},
    {"axis far up", Handle::Axis, &BenchState::AxisY, -40000, -10, &BenchState::AxisY, -40010,
     true},
};

TEST(KeyStep, MovesTheHandleWithinTheDragRules)
{
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.what);
        PointerDriver d;
        if (c.set != nullptr) {
            d.s.*c.set = c.value;
            d.Paint();
        }
        const BenchState before = d.s;
        d.Take();

        const bool redraw = KeyStep(d.s, d.w, c.handle, c.step);

        EXPECT_EQ(redraw, c.accepted);
        EXPECT_EQ(d.s.*c.field, c.want);
        EXPECT_EQ(FlagsOf(d.s), (Flags{0, 0, 0, 0, 0}));
        if (!c.accepted) {
            ExpectSameBench(d.s, before);
            EXPECT_EQ(d.Take(), (Log{"cursor 0"}));  // the release's, already the shape
        }
    }
}

// A step that is no number (a screen reader's value that was none) or has no
// end is no drag at all: nothing moves and nothing is called.
TEST(KeyStep, AStepThatIsNoNumberDoesNothing)
{
    for (const float step : {std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()}) {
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
