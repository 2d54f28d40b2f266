/*
 * Turns the page's events into changes of one bench state and its exercise, and redraws through
 * the window services. The handlers that change the scene do nothing once ended_ is set; for
 * pointer moves, keys and slider values, the core function's result decides whether a redraw
 * follows. The menu's check marks are not kept here: they are read from and written to w_, so they
 * must be right before a drawing starts.
 */
#include "web/bench_page.h"

#include "bench/client_area.h"
#include "bench/prediction_verdict.h"
#include "bench/scene_link.h"
#include "drawing/draw_bench.h"
#include "drawing/draw_picture.h"
#include "drawing/menu_options.h"
#include "drawing/scene_svg.h"
#include "interaction/exercise_handles.h"
#include "interaction/pointer_input.h"

namespace optica {

BenchPage::BenchPage(WindowServices& w) : w_(w) {}

void BenchPage::Load()
{
    if (ended_) {
        return;
    }
    InitBench(state_);
    DrawBench(state_, w_, exercise_);
}

void BenchPage::Paint()
{
    if (!ended_) {
        DrawBench(state_, w_, exercise_);
    }
}

void BenchPage::PointerDown(PointerKind kind, double x, double y)
{
    // The qualified name reaches the free function; a plain PointerDown would find this member,
    // which takes other arguments.
    if (!ended_ && optica::PointerDown(state_, exercise_, w_, kind, x, y)) {
        DrawBench(state_, w_, exercise_);
    }
}

void BenchPage::PointerMove(PointerKind kind, double x, double y)
{
    if (!ended_ && optica::PointerMove(state_, exercise_, w_, kind, x, y)) {
        DrawBench(state_, w_, exercise_);
    }
}

void BenchPage::PointerUp()
{
    if (!ended_) {
        optica::PointerUp(state_, exercise_, w_);
    }
}

void BenchPage::KeyStep(Handle h, double step)
{
    if (!ended_ && optica::KeyStep(state_, exercise_, w_, h, step)) {
        DrawBench(state_, w_, exercise_);
    }
}

bool BenchPage::ImageHiddenNow() const
{
    return ImageHidden(w_, exercise_.prediction);
}

bool BenchPage::Reaches(Handle h) const
{
    // The marker answers keys and slider values only while Prediccio is checked; the other handles
    // pass whatever the menu says.
    return h != Handle::Marker || w_.IsChecked(MenuOption::Prediccio);
}

void BenchPage::PressKey(Handle h, SliderKey key, bool shift)
{
    if (!ended_ && Reaches(h) && HandleKey(state_, exercise_, w_, h, key, shift)) {
        DrawBench(state_, w_, exercise_);
    }
}

void BenchPage::SetValue(Handle h, double value)
{
    if (!ended_ && Reaches(h) && SetHandleValue(state_, exercise_, w_, h, value)) {
        DrawBench(state_, w_, exercise_);
    }
}

std::optional<std::string> BenchPage::Check()
{
    if (ended_ || !w_.IsChecked(MenuOption::Prediccio)) {
        return std::nullopt;
    }
    std::string verdict =
        CheckPrediction(state_, exercise_.prediction, w_.IsChecked(MenuOption::Mesures));
    // Drawn after the check, so that the picture shows the prediction as the check leaves it.
    DrawBench(state_, w_, exercise_);
    return verdict;
}

SceneNews BenchPage::Tell()
{
    return teller_.Tell(state_, w_, exercise_.prediction);
}

SceneOptions BenchPage::Options() const
{
    return OptionsOf(w_);
}

void BenchPage::Toggle(MenuOption item)
{
    if (ended_) {
        return;
    }
    w_.SetChecked(item, !w_.IsChecked(item));
    // Told after the flip, with the mark read back from w_: an item that was off arrives here as
    // on.
    OptionToggled(exercise_, item, w_.IsChecked(item));
    DrawBench(state_, w_, exercise_);
}

std::optional<std::string> BenchPage::OpenLink(std::string_view link)
{
    if (ended_) {
        return std::nullopt;
    }
    const SceneLinkReading reading = ReadSceneLink(link);
    if (!reading.setup) {
        // Never half a scene: the whole start-up one, its menu included.
        OpenStartScene();
        // OpenStartScene has already redrawn, so this path returns without drawing again.
        return BadLinkMessageForPage(reading.problem);
    }
    OpenScene(state_, exercise_, *reading.setup);
    // Before the drawing, since DrawBench gets no options of its own, only w_.
    SetOptions(reading.setup->options);
    DrawBench(state_, w_, exercise_);
    return std::nullopt;
}

void BenchPage::OpenStartScene()
{
    if (ended_) {
        return;
    }
    InitBench(state_);
    // A fresh exercise, so that nothing of the one under way carries over into the start-up scene.
    exercise_ = Exercise{};
    SetOptions({});
    DrawBench(state_, w_, exercise_);
}

void BenchPage::SetOptions(SceneOptions options)
{
    w_.SetChecked(MenuOption::Trama, options.trama);
    w_.SetChecked(MenuOption::Feixos, options.feixos);
    // The lesson's tools only where they change, so that a page whose marks
    // stay as they were sees the same calls as before the tools existed.
    for (const MenuOption tool : {MenuOption::Mesures, MenuOption::TercerRaig, MenuOption::Punts2F,
                                  MenuOption::Prediccio}) {
        // With Mesures on and wanted on, no call is made; Trama and Feixos above are set even when
        // unchanged.
        if (w_.IsChecked(tool) != MarkOf(options, tool)) {
            w_.SetChecked(tool, MarkOf(options, tool));
        }
    }
}

std::optional<std::string> BenchPage::Link() const
{
    return WriteSceneLink(SetupOf(state_, Options(), exercise_));
}

void BenchPage::DrawPicture() const
{
    if (!ended_) {
        optica::DrawPicture(state_, w_, exercise_);
    }
}

std::string BenchPage::PictureSvg() const
{
    return SceneSvg(state_, Options(), exercise_);
}

}  // namespace optica
