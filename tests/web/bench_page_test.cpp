#include <gtest/gtest.h>

#include <string>

#include "recording_surface.h"
#include "web/bench_page.h"

namespace optica::test {
namespace {

struct Press {
    const char* what;
    PointerKind kind;
    float x;
    bool grabsTheLens;
};

// 15 pixels right of the lens: beyond a mouse's or a pen's reach, within a finger's.
constexpr Press kPresses[] = {
    {"mouse", PointerKind::Mouse, 315, false},
    {"pen", PointerKind::Pen, 315, false},
    {"finger", PointerKind::Touch, 315, true},
    {"finger at its reach", PointerKind::Touch, 300 + static_cast<float>(TouchReach), false},
    {"mouse on the lens", PointerKind::Mouse, 304, true},
};

TEST(BenchPage, AFingerGrabsFromFartherThanAMouseOrAPen)
{
    for (const Press& p : kPresses) {
        SCOPED_TRACE(p.what);
        RecordingSurface w;
        BenchPage page(w);
        page.Load();
        page.PointerDown(p.kind, p.x, 250);
        page.PointerMove(350, 250);
        page.PointerUp();
        EXPECT_EQ(page.state().LensX, p.grabsTheLens ? 350 : 300);
    }
}

TEST(BenchPage, ToggleFlipsTheCheckMarkAndRedrawsOnce)
{
    RecordingSurface w(/*trama=*/false, /*feixos=*/true);
    BenchPage page(w);
    page.Load();
    w.ClearCalls();
    page.Toggle(MenuOption::Trama);
    EXPECT_TRUE(w.IsChecked(MenuOption::Trama));
    EXPECT_EQ(w.Redraws(), 1);
    page.Toggle(MenuOption::Feixos);
    EXPECT_FALSE(w.IsChecked(MenuOption::Feixos));
}

TEST(BenchPage, AKeyStepRedrawsOnlyWhenTheStepIsTaken)
{
    RecordingSurface w;
    BenchPage page(w);
    page.Load();
    w.ClearCalls();
    page.KeyStep(Handle::Lens, -10);
    EXPECT_EQ(page.state().LensX, 290);
    EXPECT_EQ(w.Redraws(), 1);
    w.ClearCalls();
    page.KeyStep(Handle::Focus, -100);  // onto the lens: refused
    EXPECT_EQ(page.state().FocalLength, 100);
    EXPECT_EQ(w.Redraws(), 0);
}

TEST(BenchPage, DescriptionFollowsTheSceneAndTheMenu)
{
    RecordingSurface w(/*trama=*/false, /*feixos=*/true);
    BenchPage page(w);
    page.Load();
    EXPECT_NE(page.Description().find("just a 2F"), std::string::npos);
    page.KeyStep(Handle::Object, 100);  // to x 200, the focal point
    EXPECT_NE(page.Description().find("No hi ha imatge"), std::string::npos);
    page.Toggle(MenuOption::Trama);
    EXPECT_TRUE(page.Description().ends_with("Trama activada; feixos de llum activats."));
}

TEST(BenchPage, HandlesNothingAfterQuit)
{
    RecordingSurface w;
    BenchPage page(w);
    page.Load();
    page.PointerDown(PointerKind::Mouse, 300, 250);
    page.Quit();
    w.ClearCalls();
    page.PointerMove(350, 250);
    page.PointerUp();
    page.Toggle(MenuOption::Trama);
    page.KeyStep(Handle::Lens, 1);
    page.Paint();
    page.Load();
    EXPECT_TRUE(w.calls().empty());
    EXPECT_EQ(page.state().LensX, 300);
    EXPECT_TRUE(page.Ended());
}

}  // namespace
}  // namespace optica::test
