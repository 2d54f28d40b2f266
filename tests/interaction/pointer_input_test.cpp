// The pointer's kind: a finger reaches farther and never hovers; a mouse and a
// pen make exactly the mouse handlers' calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interaction/pointer_handling.h"
#include "interaction/pointer_input.h"
#include "recording_surface.h"

namespace optica::test {
namespace {

struct Bench {
    BenchState s;
    RecordingSurface w;
    Bench() { InitBench(s); }
    // A move handled as a shell does: redrawn when asked.
    void Move(PointerKind kind, float x, float y)
    {
        if (PointerMove(s, w, kind, x, y)) {
            w.Cls();
        }
    }
};

struct Press {
    const char* what;
    PointerKind kind;
    float x;
    bool grabsTheLens;
};

// Right of the lens at 300; the bands are open, so a finger at exactly its
// reach is outside.
constexpr Press kPresses[] = {
    {"mouse 15 px away", PointerKind::Mouse, 315, false},
    {"pen 15 px away", PointerKind::Pen, 315, false},
    {"finger 15 px away", PointerKind::Touch, 315, true},
    {"finger 19 px away", PointerKind::Touch, 319, true},
    {"finger at its reach", PointerKind::Touch, 300 + static_cast<float>(TouchReach), false},
    {"mouse 4 px away", PointerKind::Mouse, 304, true},
    {"mouse at its reach", PointerKind::Mouse, 305, false},
};

// The handlers get the pixel under the pointer, whatever the platform's
// position: between pixels, just short of the next one (nearer than a float
// tells apart), or left of and above the client area.
TEST(PointerInput, ThePixelUnderThePointer)
{
    const struct {
        double at;
        float pixel;
    } cases[] = {{150, 150}, {150.4, 150}, {160.6, 160}, {159.999999999, 159},
                 {0.5, 0},   {0, 0},       {-0.5, -1},   {-40, -40}};
    for (const auto& c : cases) {
        EXPECT_EQ(PixelUnder(c.at), c.pixel) << c.at;
    }
}

TEST(PointerInput, AFingerGrabsFromFartherThanAMouseOrAPen)
{
    for (const Press& p : kPresses) {
        SCOPED_TRACE(p.what);
        Bench b;
        PointerDown(b.s, b.w, p.kind, p.x, 250);
        b.Move(p.kind, 350, 250);
        PointerUp(b.s, b.w);
        EXPECT_EQ(b.s.LensX, p.grabsTheLens ? 350 : 300);
    }
}

// Hover, a press beside a handle, a slide onto it, a drag, a refused step, a
// release over the handle and a hover again.
struct Event {
    enum { Down, Move, Up } what;
    float x = 0, y = 0;
};
const std::vector<Event> kGesture = {
    {Event::Move, 200, 100},
    {Event::Move, 300, 240},
    {Event::Down, 290, 240},
    {Event::Move, 300, 240},
    {Event::Up},
    {Event::Down, 302, 240},
    {Event::Move, 330, 240},
    {Event::Move, 90, 240},
    {Event::Move, 340, 241},
    {Event::Up},
    {Event::Move, 341, 241},
    {Event::Move, 420, 175},
};

TEST(PointerInput, AMouseAndAPenMakeExactlyTheMouseHandlersCalls)
{
    Bench mouse;
    for (const Event& e : kGesture) {
        switch (e.what) {
        case Event::Down: MouseDown(mouse.s, mouse.w, e.x, e.y); break;
        case Event::Move:
            if (MouseMove(mouse.s, mouse.w, e.x, e.y)) {
                mouse.w.Cls();
            }
            break;
        case Event::Up: MouseUp(mouse.s, mouse.w); break;
        }
    }
    ASSERT_GT(mouse.s.HintVisible, 0) << "the gesture ends hovering over the focal point";
    for (const PointerKind kind : {PointerKind::Mouse, PointerKind::Pen}) {
        Bench b;
        for (const Event& e : kGesture) {
            switch (e.what) {
            case Event::Down: PointerDown(b.s, b.w, kind, e.x, e.y); break;
            case Event::Move: b.Move(kind, e.x, e.y); break;
            case Event::Up: PointerUp(b.s, b.w); break;
            }
        }
        EXPECT_EQ(b.w.Log(), mouse.w.Log());
        EXPECT_EQ(b.s.LensX, mouse.s.LensX);
        EXPECT_EQ(b.s.HintVisible, mouse.s.HintVisible);
        EXPECT_EQ(b.s.HintX, mouse.s.HintX);
    }
}

TEST(PointerInput, AFingerNeverHovers)
{
    Bench b;
    // Lands beside the lens, beyond its reach, and slides onto it: no drag,
    // and nothing shown or redrawn.
    PointerDown(b.s, b.w, PointerKind::Touch, 260, 240);
    b.Move(PointerKind::Touch, 280, 240);
    b.Move(PointerKind::Touch, 300, 240);
    PointerUp(b.s, b.w);
    EXPECT_EQ(b.s.HintVisible, 0);
    EXPECT_EQ(b.s.LensX, 300);
    EXPECT_EQ(b.w.Redraws(), 0);
    // A drag redraws at each step and leaves no hint after the finger lifts.
    PointerDown(b.s, b.w, PointerKind::Touch, 310, 240);
    b.Move(PointerKind::Touch, 320, 240);
    b.Move(PointerKind::Touch, 330, 240);
    PointerUp(b.s, b.w);
    b.Move(PointerKind::Touch, 330, 240);
    EXPECT_EQ(b.s.LensX, 330);
    EXPECT_EQ(b.s.HintVisible, 0);
    EXPECT_EQ(b.w.Redraws(), 2);
    EXPECT_EQ(b.w.GetMousePointer(), MousePointer::Default);
}

}  // namespace
}  // namespace optica::test
