#include <gtest/gtest.h>

#include <string>

#include "recording_surface.h"
#include "web/bench_page.h"

namespace optica::test {
namespace {

// The page hands each event's pointer kind on: a finger 15 pixels from the
// lens grabs it and shows no hint on the way; a mouse there shows the hint.
TEST(BenchPage, PassesThePointersKindOn)
{
    for (const PointerKind kind : {PointerKind::Mouse, PointerKind::Touch}) {
        const bool finger = kind == PointerKind::Touch;
        RecordingSurface w;
        BenchPage page(w);
        page.Load();
        page.PointerMove(kind, 315, 250);
        page.PointerDown(kind, 315, 250);
        EXPECT_EQ(page.state().HintVisible, 0);
        page.PointerMove(kind, 350, 250);
        page.PointerUp();
        EXPECT_EQ(page.state().LensX, finger ? 350 : 300);
        // Back over the lens, wherever it is now.
        page.PointerMove(kind, static_cast<float>(page.state().LensX), 250);
        EXPECT_EQ(page.state().HintVisible, finger ? 0 : 1);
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

TEST(BenchPage, TellsTheSceneAndWhatChanged)
{
    RecordingSurface w(/*trama=*/false, /*feixos=*/true);
    BenchPage page(w);
    page.Load();
    SceneNews news = page.Tell();
    EXPECT_TRUE(news.wholeChanged);
    EXPECT_NE(news.whole.find("just a dues distàncies focals"), std::string::npos);
    EXPECT_EQ(news.change, "");
    page.KeyStep(Handle::Object, 100);  // to x 200, the focal point
    news = page.Tell();
    EXPECT_NE(news.whole.find("No hi ha imatge"), std::string::npos);
    EXPECT_EQ(news.change, "Objecte just al focus de l'esquerra: ara no hi ha imatge.");
    page.Toggle(MenuOption::Trama);
    news = page.Tell();
    EXPECT_TRUE(news.whole.ends_with("Trama activada; feixos de llum activats."));
    EXPECT_EQ(news.change, "Trama activada.");
    news = page.Tell();
    EXPECT_FALSE(news.wholeChanged);
    EXPECT_EQ(news.change, "");
}

TEST(BenchPage, HandlesNothingAfterQuit)
{
    RecordingSurface w;
    BenchPage page(w);
    page.Load();
    page.PointerDown(PointerKind::Mouse, 300, 250);
    page.Quit();
    w.ClearCalls();
    page.PointerMove(PointerKind::Mouse, 350, 250);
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
