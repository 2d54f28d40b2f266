#include "web/bench_page.h"

#include "bench/client_area.h"
#include "bench/scene_description.h"
#include "bench/scene_link.h"
#include "drawing/draw_bench.h"
#include "drawing/draw_picture.h"
#include "drawing/menu_options.h"
#include "drawing/svg_window_services.h"
#include "drawing/window_frame.h"
#include "interaction/pointer_input.h"

namespace optica {

BenchPage::BenchPage(WindowServices& w) : w_(w) {}

void BenchPage::Load()
{
    if (ended_) {
        return;
    }
    InitBench(state_);
    DrawBench(state_, w_);
}

void BenchPage::Paint()
{
    if (!ended_) {
        DrawBench(state_, w_);
    }
}

void BenchPage::PointerDown(PointerKind kind, double x, double y)
{
    if (!ended_) {
        optica::PointerDown(state_, w_, kind, x, y);
    }
}

void BenchPage::PointerMove(PointerKind kind, double x, double y)
{
    if (!ended_ && optica::PointerMove(state_, w_, kind, x, y)) {
        DrawBench(state_, w_);
    }
}

void BenchPage::PointerUp()
{
    if (!ended_) {
        optica::PointerUp(state_, w_);
    }
}

void BenchPage::KeyStep(Handle h, double step)
{
    if (!ended_ && optica::KeyStep(state_, w_, h, step)) {
        DrawBench(state_, w_);
    }
}

void BenchPage::PressKey(Handle h, SliderKey key, bool shift)
{
    if (const std::optional<double> step = StepForKey(state_, h, key, shift)) {
        KeyStep(h, *step);
    }
}

void BenchPage::SetValue(Handle h, double value)
{
    KeyStep(h, StepToValue(state_, h, value));
}

SceneNews BenchPage::Tell()
{
    return teller_.Tell(state_, w_);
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
    DrawBench(state_, w_);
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
        return BadLinkMessageForPage(reading.problem);
    }
    OpenScene(state_, *reading.setup);
    SetOptions(reading.setup->options);
    DrawBench(state_, w_);
    return std::nullopt;
}

void BenchPage::OpenStartScene()
{
    if (ended_) {
        return;
    }
    InitBench(state_);
    SetOptions({});
    DrawBench(state_, w_);
}

void BenchPage::SetOptions(SceneOptions options)
{
    w_.SetChecked(MenuOption::Trama, options.trama);
    w_.SetChecked(MenuOption::Feixos, options.feixos);
    // The lesson's tools only where they change, so that a page whose marks
    // stay as they were sees the same calls as before the tools existed.
    for (const MenuOption tool : {MenuOption::Mesures, MenuOption::TercerRaig, MenuOption::Punts2F,
                                  MenuOption::Prediccio}) {
        if (w_.IsChecked(tool) != MarkOf(options, tool)) {
            w_.SetChecked(tool, MarkOf(options, tool));
        }
    }
}

std::optional<std::string> BenchPage::Link() const
{
    return WriteSceneLink(SetupOf(state_, Options()));
}

void BenchPage::DrawPicture() const
{
    if (!ended_) {
        optica::DrawPicture(state_, w_);
    }
}

std::string BenchPage::PictureSvg() const
{
    SvgWindowServices svg(ClientWidth, ClientHeight, Options());
    optica::DrawPicture(state_, svg);
    return svg.Document(Caption, DescribeScene(state_, Options()));
}

}  // namespace optica
