// An exercise beside the bench: fixed handles move by no input, and the
// prediction's marker goes down where a press finds no handle.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bench/scene_phrases.h"
#include "interaction/exercise_handles.h"
#include "interaction/handle_label.h"
#include "interaction/pointer_handling.h"
#include "interaction/pointer_input.h"
#include "interaction/scene_teller.h"
#include "recording_surface.h"

namespace optica::test {
namespace {

// The five places and sizes that the handles set, as one array, so that two benches compare
// exactly in a single EXPECT_EQ. The hint and the drag state are left out. FocalLength is a
// distance from the lens, so the start-up focal point stands at 300 + 100 = 400.
std::array<double, 5> Values(const BenchState& s)
{
    return {s.ObjectX, s.ObjectHeight, s.LensX, s.FocalLength, s.AxisY};
}

// The bench, the exercise and the surface that each handler call takes together. Prediction is off
// unless asked for, so a press on empty space leaves no marker by default.
struct Bench {
    BenchState s;
    Exercise ex;
    RecordingSurface w;
    explicit Bench(bool prediccio = false)
    {
        InitBench(s);
        w.SetChecked(MenuOption::Prediccio, prediccio);
        // Drops what the set-up recorded, so that the log holds just the calls the handlers make;
        // a test below compares it with that of a fresh surface.
        w.ClearCalls();
    }
    // A press, a move and a release, as a shell passes them.
    void Drag(PointerKind kind, double x1, double y1, double x2, double y2)
    {
        // The results are ignored because some tests drag a fixed handle or empty space on
        // purpose. PointerUp follows whatever they were, so no drag outlives this call.
        static_cast<void>(PointerDown(s, ex, w, kind, x1, y1));
        static_cast<void>(PointerMove(s, ex, w, kind, x2, y2));
        PointerUp(s, ex, w);
    }
};

// Where a press grabs each handle of the start-up bench, and where a drag of
// 20 pixels along its way takes it.
struct Grip {
    Handle handle;
    double x, y, toX, toY;
};
// Each point lies in its own handle's band and clear of those tried before it. The object is
// pressed at y 150, for instance, 25 below its tip at 125 and 25 above the axis at 175, beyond
// even a finger's reach of 20.
constexpr Grip kGrips[] = {
    {Handle::Object, 100, 150, 80, 150}, {Handle::Tip, 100, 125, 100, 105},
    {Handle::Lens, 300, 100, 320, 100},  {Handle::Focus, 400, 100, 420, 100},
    {Handle::Axis, 200, 175, 200, 195},
};

// A failed lock check prints the input as its number in this order, from 0 for Mouse to 3 for
// SetValue.
enum class Input { Mouse, Finger, Key, SetValue };
constexpr Input kInputs[] = {Input::Mouse, Input::Finger, Input::Key, Input::SetValue};

// Locks with just this handle fixed. The marker has no lock of its own, so for it the result
// leaves everything free.
HandleLocks Fixing(Handle h)
{
    HandleLocks fixed;
    switch (h) {
    case Handle::Object: fixed.object = true; break;
    case Handle::Tip: fixed.tip = true; break;
    case Handle::Lens: fixed.lens = true; break;
    case Handle::Focus: fixed.focus = true; break;
    case Handle::Axis: fixed.axis = true; break;
    case Handle::Marker: break;
    }
    return fixed;
}

void Apply(Bench& b, Input input, const Grip& g)
{
    switch (input) {
    case Input::Mouse: b.Drag(PointerKind::Mouse, g.x, g.y, g.toX, g.toY); break;
    // The finger lands 12 pixels to the right: outside the mouse's reach of 5 but within a
    // finger's 20, so this grabs the handle only if the wider reach is used. Both ends shift
    // alike, which keeps the length of the drag.
    case Input::Finger: b.Drag(PointerKind::Touch, g.x + 12, g.y, g.toX + 12, g.toY); break;
    case Input::Key: {
        // The key has to run along the handle, since an arrow across it gives no step and a free
        // handle would then look fixed. Shift makes the step 10 pixels.
        const SliderKey key =
            OrientationOf(g.handle) == Orientation::Vertical ? SliderKey::Up : SliderKey::Right;
        static_cast<void>(HandleKey(b.s, b.ex, b.w, g.handle, key, true));
        break;
    }
    case Input::SetValue:
        static_cast<void>(
            SetHandleValue(b.s, b.ex, b.w, g.handle, SliderValue(b.s, g.handle) + 20));
        break;
    }
}

// Every handle by every input, fixed alone, then with every other one fixed:
// a fixed handle never moves; a free one always does.
TEST(Locks, AFixedHandleMovesByNoInputAndTheOthersDo)
{
    for (const Grip& g : kGrips) {
        for (const Input input : kInputs) {
            for (const bool fixed : {false, true}) {
                for (const bool othersFixed : {false, true}) {
                    Bench b(true);  // a press that grabs nothing puts the marker down instead
                    b.ex.fixed =
                        othersFixed ? HandleLocks{true, true, true, true, true} : HandleLocks{};
                    // Starts from all fixed or none and clears this handle's own lock: each
                    // comparison is false for the handle under test alone, and the others keep
                    // what they had. When all are to be fixed, neither branch runs and the full
                    // set stands.
                    if (!fixed) {
                        HandleLocks f = b.ex.fixed;
                        f.object &= g.handle != Handle::Object;
                        f.tip &= g.handle != Handle::Tip;
                        f.lens &= g.handle != Handle::Lens;
                        f.focus &= g.handle != Handle::Focus;
                        f.axis &= g.handle != Handle::Axis;
                        b.ex.fixed = f;
                    } else if (!othersFixed) {
                        b.ex.fixed = Fixing(g.handle);
                    }
                    const double before = SliderValue(b.s, g.handle);
                    Apply(b, input, g);
                    const double after = SliderValue(b.s, g.handle);
                    // Checks both directions at once: a fixed handle that moved fails, and so does
                    // a free one that stayed.
                    EXPECT_EQ(after == before, fixed)
                        << HandleName(g.handle) << " input " << static_cast<int>(input)
                        << (fixed ? " fixed" : " free") << (othersFixed ? ", others fixed" : "");
                    EXPECT_FALSE(Dragging(b.s, b.ex));
                }
            }
        }
    }
}

TEST(Locks, AFixedHandleShowsNoCursorNoHintAndAReadOnlySlider)
{
    for (const Grip& g : kGrips) {
        for (const bool fixed : {false, true}) {
            Bench b;
            b.ex.fixed = fixed ? Fixing(g.handle) : HandleLocks{};
            // A move without a press is a hover. It is reported as handled over a fixed handle
            // too; what differs is the cursor and the hint.
            EXPECT_TRUE(PointerMove(b.s, b.ex, b.w, PointerKind::Mouse, g.x, g.y));
            EXPECT_EQ(b.w.GetMousePointer() == MousePointer::Default, fixed)
                << HandleName(g.handle);
            EXPECT_EQ(b.s.HintVisible == 0, fixed) << HandleName(g.handle);

            const SliderBounds bounds = BoundsOf(b.s, b.ex.fixed, g.handle);
            const double v = SliderValue(b.s, g.handle);
            // A fixed handle's slider range shrinks to its present value, so minimum, value and
            // maximum coincide.
            EXPECT_EQ(bounds.min == v && bounds.max == v, fixed) << HandleName(g.handle);
            EXPECT_EQ(IsReadOnly(b.ex.fixed, g.handle), fixed);
            const std::string value = HandleValue(b.s, b.ex, g.handle, false);
            EXPECT_EQ(value,
                      fixed ? HandleValue(b.s, g.handle) + ", fixat" : HandleValue(b.s, g.handle));
        }
    }
}

TEST(Locks, APressOnAFixedHandleGrabsNothingEvenWhatItCovers)
{
    Bench b;
    b.ex.fixed.lens = true;
    b.ex.fixed.tip = true;
    // The axis where it crosses the lens, the object at its tip.
    b.Drag(PointerKind::Mouse, 300, 175, 300, 185);
    // At (100, 125) the tip's square lies over the object's strip. If the press fell through the
    // fixed tip to the free object, ObjectX would become 80 and the comparison below would fail.
    b.Drag(PointerKind::Mouse, 100, 125, 80, 125);
    EXPECT_EQ(Values(b.s), Values(Bench().s));
    // Elsewhere they move as ever.
    b.Drag(PointerKind::Mouse, 200, 175, 200, 185);
    // The axis now stands at 185, which takes the tip down to 135. A press at y 150 is still 15
    // below it, so it grabs the object and not the fixed tip.
    b.Drag(PointerKind::Mouse, 100, 150, 80, 150);
    EXPECT_EQ(b.s.AxisY, 185);
    EXPECT_EQ(b.s.ObjectX, 80);
}

TEST(Marker, APressAwayFromTheHandlesPutsItDownAndADragMovesIt)
{
    for (const PointerKind kind : {PointerKind::Mouse, PointerKind::Pen, PointerKind::Touch}) {
        Bench b(true);
        // The point is 50 pixels from the focal point and 55 from the axis, out of reach even for
        // a finger. The fractions are dropped, not rounded: 450.7 becomes 450.
        EXPECT_TRUE(PointerDown(b.s, b.ex, b.w, kind, 450.7, 230.2));
        EXPECT_EQ(b.ex.prediction.marker, (BenchPoint{450, 230}));
        EXPECT_TRUE(Dragging(b.s, b.ex));
        EXPECT_TRUE(PointerMove(b.s, b.ex, b.w, kind, 480, 240));
        PointerUp(b.s, b.ex, b.w);
        EXPECT_EQ(b.ex.prediction.marker, (BenchPoint{480, 240}));
        EXPECT_FALSE(Dragging(b.s, b.ex));
        EXPECT_EQ(b.s.HintVisible, 0);
        // The bench itself is as it was.
        BenchState start;
        InitBench(start);
        EXPECT_EQ(SliderValue(b.s, Handle::Lens), SliderValue(start, Handle::Lens));
        EXPECT_EQ(b.s.AxisY, start.AxisY);
    }
}

TEST(Marker, APressOnAHandleStillGrabsItAndWithoutPredictionNothingIsPut)
{
    Bench on(true);
    on.Drag(PointerKind::Mouse, 300, 100, 320, 100);
    EXPECT_EQ(on.s.LensX, 320);
    EXPECT_FALSE(on.ex.prediction.marker);

    // "Predicció" off: exactly the handlers without an exercise, call by call.
    Bench off;
    BenchState plain;
    InitBench(plain);
    RecordingSurface w;
    // Each row is press x, press y, release x, release y: empty space, the lens, the tip and the
    // axis, in turn. The benches carry their changes from one row to the next, so a difference
    // early on would show in the final values too.
    const std::vector<std::vector<double>> steps{
        {450, 230, 460, 240}, {300, 100, 330, 100}, {100, 125, 100, 90}, {200, 175, 200, 160}};
    for (const auto& st : steps) {
        off.Drag(PointerKind::Mouse, st[0], st[1], st[2], st[3]);
        PointerDown(plain, w, PointerKind::Mouse, st[0], st[1]);
        static_cast<void>(PointerMove(plain, w, PointerKind::Mouse, st[2], st[3]));
        PointerUp(plain, w);
    }
    EXPECT_FALSE(off.ex.prediction.marker);
    EXPECT_EQ(off.w.Log(), w.Log());
    EXPECT_EQ(Values(off.s), Values(plain));
}

TEST(Marker, TheKeysMoveItAsASixthHandleAndItSaysWhereItStands)
{
    Bench b(true);
    EXPECT_EQ(HandleOrderWithMarker.back(), Handle::Marker);
    EXPECT_EQ(HandleName(Handle::Marker), "Marca de la predicció");
    EXPECT_EQ(HandleValue(b.s, b.ex, Handle::Marker, true), "sense posar");
    EXPECT_TRUE(IsReadOnly(b.ex.fixed, Handle::Marker));

    // The first arrow puts it at the lens' centre, (300, 175), and moves it.
    EXPECT_TRUE(HandleKey(b.s, b.ex, b.w, Handle::Marker, SliderKey::Right, true));
    EXPECT_EQ(b.ex.prediction.marker, (BenchPoint{310, 175}));
    EXPECT_TRUE(HandleKey(b.s, b.ex, b.w, Handle::Marker, SliderKey::Down, false));
    EXPECT_TRUE(HandleKey(b.s, b.ex, b.w, Handle::Marker, SliderKey::Left, false));
    EXPECT_TRUE(HandleKey(b.s, b.ex, b.w, Handle::Marker, SliderKey::Up, true));
    // From (310, 175): Down adds 1 to y, Left takes 1 from x, and Up with Shift takes 10 from y,
    // since y grows down the screen. That gives (309, 166).
    EXPECT_EQ(b.ex.prediction.marker, (BenchPoint{309, 166}));
    // The marker has two coordinates and no single slider value: a page key, a set value and a
    // plain step are each refused.
    EXPECT_FALSE(HandleKey(b.s, b.ex, b.w, Handle::Marker, SliderKey::PageUp, false));
    EXPECT_FALSE(SetHandleValue(b.s, b.ex, b.w, Handle::Marker, 40));
    EXPECT_FALSE(KeyStep(b.s, b.ex, b.w, Handle::Marker, 5));

    struct Case {
        BenchPoint at;
        bool mesures;
        std::string value;
    };
    // Distances are measured from the lens at 300 and the axis at 175. For (400, 125) that is 100
    // and 50 pixels, or 4,0 and 2,0 cm at 25 pixels per centimetre. A distance of 1 takes the
    // singular, and 0 has words of its own.
    const std::vector<Case> cases{
        {{400, 125}, true, "4,0 cm a la dreta de la lent i 2,0 cm per sobre de l'eix"},
        {{400, 125}, false, "100 píxels a la dreta de la lent i 50 píxels per sobre de l'eix"},
        {{299, 176}, false, "1 píxel a l'esquerra de la lent i 1 píxel per sota de l'eix"},
        {{300, 175}, true, "a la lent i a l'eix"},
    };
    for (const Case& c : cases) {
        b.ex.prediction.marker = c.at;
        EXPECT_EQ(HandleValue(b.s, b.ex, Handle::Marker, c.mesures), c.value);
    }
    // Relies on the last case having left the marker at (300, 175). The box is centred on it, 12
    // pixels to each side, hence 288 and 163; reordering the cases would change these numbers.
    const Box box = BoxOf(b.s, b.ex, Handle::Marker, 563, 316);
    EXPECT_EQ(box, (Box{288, 163, MinBoxSide, MinBoxSide}));
}

TEST(Marker, AChangeOfTheBenchAfterTheCheckStartsANewPrediction)
{
    Bench b(true);
    b.ex.prediction.marker = BenchPoint{480, 240};
    // Sets the check again before each action, so one action's result cannot hide the next one's.
    // Used inside an argument list it still works, because the exercise goes by reference and the
    // flag is set before the handler's body runs.
    const auto checked = [&] {
        b.ex.prediction.checked = true;
        return &b;
    };
    // A hover, a refused drag and a key that moves nothing change no bench.
    static_cast<void>(PointerMove(checked()->s, b.ex, b.w, PointerKind::Mouse, 300, 100));
    EXPECT_TRUE(b.ex.prediction.checked);
    checked()->Drag(PointerKind::Mouse, 300, 100, 50, 100);  // the lens onto the object
    EXPECT_TRUE(b.ex.prediction.checked);
    static_cast<void>(HandleKey(checked()->s, b.ex, b.w, Handle::Tip, SliderKey::Left, false));
    EXPECT_TRUE(b.ex.prediction.checked);

    // The refused drag left the lens at 300, so the same press grabs it again; this time it moves
    // to 310, and the check is dropped.
    checked()->Drag(PointerKind::Mouse, 300, 100, 310, 100);
    EXPECT_FALSE(b.ex.prediction.checked);
    static_cast<void>(HandleKey(checked()->s, b.ex, b.w, Handle::Lens, SliderKey::Left, false));
    EXPECT_FALSE(b.ex.prediction.checked);
    static_cast<void>(SetHandleValue(checked()->s, b.ex, b.w, Handle::Focus, 450));
    EXPECT_FALSE(b.ex.prediction.checked);
    checked()->Drag(PointerKind::Touch, 520, 280, 530, 290);  // the marker itself
    EXPECT_FALSE(b.ex.prediction.checked);
    EXPECT_EQ(b.ex.prediction.marker, (BenchPoint{530, 290}));
}

}  // namespace
}  // namespace optica::test

namespace optica::test {
namespace {

TEST(Marker, TheWordsSayNothingOfAHiddenImageUntilTheCheck)
{
    Bench b(true);
    SceneTeller teller;
    // The teller remembers what it told last, and the change is worded against that. One teller
    // therefore serves the whole sequence, and the order of the calls matters.
    const SceneNews first = teller.Tell(b.s, b.w, b.ex.prediction);
    EXPECT_NE(first.whole.find(HiddenImagePhrase), std::string::npos) << first.whole;
    EXPECT_EQ(first.whole.find("Imatge"), std::string::npos) << first.whole;

    // The object inside the focal length: its place is told, not its image.
    static_cast<void>(SetHandleValue(b.s, b.ex, b.w, Handle::Object, 250));
    const SceneNews moved = teller.Tell(b.s, b.w, b.ex.prediction);
    EXPECT_EQ(moved.change, "Objecte " + std::string(PlacePhrase(ObjectPlace::InsideFocus)) + ".");
    EXPECT_EQ(moved.whole.find("Imatge"), std::string::npos) << moved.whole;

    b.ex.prediction.checked = true;
    const SceneNews checked = teller.Tell(b.s, b.w, b.ex.prediction);
    // Finding the text at position 0 means the change begins with it; whatever follows is left
    // open.
    EXPECT_EQ(checked.change.rfind("Ara la imatge és virtual", 0), 0u) << checked.change;
    EXPECT_NE(checked.whole.find("Imatge virtual"), std::string::npos) << checked.whole;

    // A change after the check hides it again.
    static_cast<void>(SetHandleValue(b.s, b.ex, b.w, Handle::Object, 240));
    EXPECT_EQ(teller.Tell(b.s, b.w, b.ex.prediction).change, HiddenImagePhrase);

    // With the strip of numbers shown too: nothing of the image's nature, nor
    // that none forms at the focal point.
    for (const double objectX : {100.0, 200.0, 250.0}) {
        Bench measured(true);
        measured.w.SetChecked(MenuOption::Mesures, true);
        measured.s.ObjectX = objectX;
        // A new teller for each place, with an empty prediction that counts as not checked, so
        // nothing told earlier affects the words.
        const std::string whole = SceneTeller().Tell(measured.s, measured.w, {}).whole;
        EXPECT_NE(whole.find(HiddenImagePhrase), std::string::npos) << whole;
        // The search is case-sensitive and matches parts of words, so any new wording for the
        // hidden state must avoid these strings even inside longer words.
        for (const char* answer : {"Imatge", "imatge:", "real", "virtual", "invertida"}) {
            EXPECT_EQ(whole.find(answer), std::string::npos) << answer << ": " << whole;
        }
    }

    // Without "Predicció", the words of every shell as ever.
    Bench off;
    SceneTeller plain;
    SceneTeller beside;
    EXPECT_EQ(beside.Tell(off.s, off.w, off.ex.prediction).whole, plain.Tell(off.s, off.w).whole);
}

}  // namespace
}  // namespace optica::test
