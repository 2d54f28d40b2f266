#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "bench/bench_state.h"
#include "drawing/menu_options.h"
#include "recording_surface.h"
#include "web/bench_page.h"
#include "web/page_numbers.h"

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

// Each item's number names it back; no other number names an item.
TEST(PageNumbers, MenuItemsByTheirNumbersOnly)
{
    for (const MenuOption item : AllMenuOptions) {
        EXPECT_EQ(MenuOptionOf(MenuItemNumber(item)), item);
    }
    for (const int unknown : {-1, 6, 99}) {
        EXPECT_EQ(MenuOptionOf(unknown), std::nullopt) << unknown;
    }
}

// Each handle and slider key by the script's number, and none for another.
TEST(PageNumbers, HandlesAndKeysByTheirNumbersOnly)
{
    EXPECT_EQ(HandleByNumber(0), Handle::Object);
    EXPECT_EQ(HandleByNumber(4), Handle::Axis);
    EXPECT_EQ(HandleByNumber(5), Handle::Marker);
    EXPECT_EQ(SliderKeyOf(0), SliderKey::Left);
    EXPECT_EQ(SliderKeyOf(2), SliderKey::Up);
    EXPECT_EQ(SliderKeyOf(7), SliderKey::End);
    for (const int unknown : {-1, 8, 99}) {
        EXPECT_EQ(SliderKeyOf(unknown), std::nullopt) << unknown;
    }
    for (const int unknown : {-1, 6}) {
        EXPECT_EQ(HandleByNumber(unknown), std::nullopt) << unknown;
    }
}

// The pointer's place as the page has it, between pixels: the pixel under it,
// also where a float would round it up to the next one.
TEST(BenchPage, APointerBetweenPixelsActsAtThePixelUnderIt)
{
    RecordingSurface w;
    BenchPage page(w);
    page.Load();
    page.PointerDown(PointerKind::Mouse, 300.9, 250.5);
    page.PointerMove(PointerKind::Mouse, 349.999999999, 250.5);
    page.PointerUp();
    EXPECT_EQ(page.state().LensX, 349);
}

// A key and a value set on a slider go through the core's key steps and the
// drag rules: the axis rises with Up, End takes the object to the lens' left,
// an arrow across a handle or a value that is none moves nothing, and a value
// beyond a bound stops at it.
TEST(BenchPage, KeysAndValuesMoveTheHandlesThroughTheDragRules)
{
    RecordingSurface w;
    BenchPage page(w);
    page.Load();
    page.PressKey(Handle::Axis, SliderKey::Up, false);
    EXPECT_EQ(page.state().AxisY, 174);
    page.PressKey(Handle::Object, SliderKey::End, false);
    EXPECT_EQ(page.state().ObjectX, 298);
    page.PressKey(Handle::Lens, SliderKey::PageUp, true);
    EXPECT_EQ(page.state().LensX, 350);
    page.SetValue(Handle::Tip, -30);
    EXPECT_EQ(page.state().ObjectHeight, -30);
    page.SetValue(Handle::Axis, 200);
    EXPECT_EQ(page.state().AxisY, 116);
    const auto values = [&page] {
        std::array<double, HandleOrder.size()> v{};
        std::transform(HandleOrder.begin(), HandleOrder.end(), v.begin(),
                       [&page](Handle h) { return SliderValue(page.state(), h); });
        return v;
    };
    const auto before = values();
    w.ClearCalls();
    page.PressKey(Handle::Object, SliderKey::Up, true);
    page.PressKey(Handle::Tip, SliderKey::Home, false);
    page.SetValue(Handle::Axis, std::nan(""));
    EXPECT_EQ(values(), before);
    EXPECT_EQ(w.Redraws(), 0);
    // A value beyond a bound stops at it, as a slider holds it: the lens
    // 2 pixels right of the object at 298, the focal point 1 right of the lens.
    page.SetValue(Handle::Lens, 250);
    EXPECT_EQ(page.state().LensX, 300);
    page.SetValue(Handle::Focus, -1e300);
    EXPECT_EQ(page.state().FocalLength, 1);
    EXPECT_EQ(w.Redraws(), 2);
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

bool Printed(const RecordingSurface& w, const std::string& text)
{
    const auto texts = w.Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const RecordingSurface::Text& t) { return t.text == text; });
}

// A link opens its scene as the mouse would leave it (no hint, no drag), with
// its check marks, in one redraw; the link of that scene is the same text.
TEST(BenchPage, OpensALinkAndWritesItBack)
{
    RecordingSurface w(/*trama=*/false, /*feixos=*/true);
    BenchPage page(w);
    page.Load();
    page.PointerMove(PointerKind::Mouse, 300, 250);  // the hint, over the lens
    page.PointerDown(PointerKind::Mouse, 300, 250);  // and a drag under way
    w.ClearCalls();
    const std::string link = "v=1&objecte=90&alcada=37&lent=350&focal=90&eix=190&trama=1&feixos=0";
    EXPECT_EQ(page.OpenLink("https://escola.example/optica/#" + link), std::nullopt);
    const BenchState& s = page.state();
    EXPECT_EQ((std::array{s.ObjectX, s.ObjectHeight, s.LensX, s.FocalLength, s.AxisY}),
              (std::array<double, 5>{90, 37, 350, 90, 190}));
    EXPECT_EQ(s.HintVisible, 0);
    EXPECT_EQ(s.DragLens, 0);
    EXPECT_TRUE(w.IsChecked(MenuOption::Trama));
    EXPECT_FALSE(w.IsChecked(MenuOption::Feixos));
    EXPECT_EQ(w.Redraws(), 1);
    EXPECT_EQ(page.Link(), link);
    // A move after it drags nothing.
    page.PointerMove(PointerKind::Mouse, 400, 250);
    EXPECT_EQ(page.state().LensX, 350);
}

// A link that fails never leaves half a scene: the whole start-up one, its
// menu included, and what was wrong, in one redraw.
TEST(BenchPage, ABadLinkOpensTheStartUpSceneAndSaysWhy)
{
    RecordingSurface w(/*trama=*/false, /*feixos=*/true);
    BenchPage page(w);
    page.Load();
    page.KeyStep(Handle::Lens, 50);
    page.Toggle(MenuOption::Trama);
    page.Toggle(MenuOption::Feixos);
    w.ClearCalls();
    const auto said =
        page.OpenLink("v=1&objecte=400&alcada=50&lent=300&focal=100&eix=175&trama=1&feixos=1");
    EXPECT_EQ(said,
              "No s'ha pogut obrir l'escena de l'enllaç: la lent ha d'estar a la dreta de "
              "l'objecte, a més d'1 píxel d'ell. S'ha obert l'escena inicial.");
    BenchState start;
    InitBench(start);
    const BenchState& s = page.state();
    EXPECT_EQ((std::array{s.ObjectX, s.ObjectHeight, s.LensX, s.FocalLength, s.AxisY}),
              (std::array{start.ObjectX, start.ObjectHeight, start.LensX, start.FocalLength,
                          start.AxisY}));
    EXPECT_FALSE(w.IsChecked(MenuOption::Trama));
    EXPECT_TRUE(w.IsChecked(MenuOption::Feixos));
    EXPECT_EQ(w.Redraws(), 1);
    EXPECT_EQ(page.Link(), "v=1&objecte=100&alcada=50&lent=300&focal=100&eix=175&trama=0&feixos=1");
}

TEST(BenchPage, NoLinkForAValueBeyondItsLimit)
{
    RecordingSurface w;
    BenchPage page(w);
    page.Load();
    ASSERT_EQ(
        page.OpenLink("v=1&objecte=0&alcada=50&lent=32767&focal=100&eix=175&trama=0&feixos=1"),
        std::nullopt);
    page.KeyStep(Handle::Lens, 1);
    EXPECT_EQ(page.state().LensX, 32768);
    EXPECT_EQ(page.Link(), std::nullopt);
}

// The pictures show the scene without the hint and leave the bench as it is.
TEST(BenchPage, PicturesWithoutTheHint)
{
    RecordingSurface w(/*trama=*/true, /*feixos=*/true);
    BenchPage page(w);
    page.Load();
    page.PointerMove(PointerKind::Mouse, 300, 250);
    ASSERT_EQ(page.state().HintVisible, 1);
    w.ClearCalls();
    page.DrawPicture();
    EXPECT_EQ(w.Redraws(), 1);
    EXPECT_TRUE(Printed(w, "Lent"));
    EXPECT_FALSE(Printed(w, "Prem botó esquerra i arrossega"));
    EXPECT_EQ(page.state().HintVisible, 1);

    const std::string svg = page.PictureSvg();
    EXPECT_NE(svg.find("<title>Òptica geomètrica - Lent convergent</title>\n<desc>" +
                       page.Tell().whole + "</desc>"),
              std::string::npos);
    EXPECT_NE(svg.find("fill=\"#808080\""), std::string::npos);  // the grid, as checked
    EXPECT_EQ(svg.find("Prem botó"), std::string::npos);
}

// A worksheet's words hide the image as long as its picture does, and tell it
// once "Comprova" shows it.
TEST(BenchPage, APredictionsPictureSaysWhatItShows)
{
    RecordingSurface w;
    BenchPage page(w);
    page.Load();
    ASSERT_EQ(page.OpenLink("v=2&objecte=100&alcada=50&lent=300&focal=100&eix=175&trama=0&"
                            "feixos=1&prediccio=1&marca=500,225"),
              std::nullopt);
    for (const bool checked : {false, true}) {
        if (checked) {
            ASSERT_TRUE(page.Check());
        }
        const std::string said = page.Tell().whole;
        EXPECT_EQ(said.find("Imatge") != std::string::npos, checked) << said;
        EXPECT_NE(page.PictureSvg().find("<desc>" + said + "</desc>"), std::string::npos) << said;
    }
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
    EXPECT_EQ(page.OpenLink("v=1&objecte=60&alcada=50&lent=300&focal=100&eix=175&trama=1&feixos=1"),
              std::nullopt);
    page.OpenStartScene();
    page.DrawPicture();
    EXPECT_TRUE(w.calls().empty());
    EXPECT_EQ(page.state().LensX, 300);
    EXPECT_TRUE(page.Ended());
}

}  // namespace
}  // namespace optica::test
