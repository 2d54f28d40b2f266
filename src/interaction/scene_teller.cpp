/*
 * Compares the scene with the one last told to produce its full description and a sentence on what
 * changed. The window's check marks and the prediction feed the facts.
 */
#include "interaction/scene_teller.h"

#include <utility>

#include "bench/scene_change.h"
#include "bench/scene_description.h"
#include "drawing/draw_bench.h"

namespace optica {

SceneOptions OptionsOf(const WindowServices& w)
{
    return {.trama = w.IsChecked(MenuOption::Trama),
            .feixos = w.IsChecked(MenuOption::Feixos),
            .mesures = w.IsChecked(MenuOption::Mesures),
            .tercerRaig = w.IsChecked(MenuOption::TercerRaig),
            .punts2f = w.IsChecked(MenuOption::Punts2F),
            .prediccio = w.IsChecked(MenuOption::Prediccio)};
}

SceneNews SceneTeller::Tell(const BenchState& s, const WindowServices& w)
{
    // No exercise: a prediction not yet checked, as DrawBench takes it.
    return Tell(s, w, Prediction{});
}

SceneNews SceneTeller::Tell(const BenchState& s, const WindowServices& w, const Prediction& p)
{
    SceneFacts now = FactsOf(s, OptionsOf(w));
    // Set before either description is made, since both are built from these facts.
    now.imageHidden = ImageHidden(w, p);
    SceneNews news;
    news.whole = DescribeScene(now);
    news.wholeChanged = !told_ || told_->whole != news.whole;
    if (told_) {
        news.change = DescribeChange(told_->facts, now);
    }
    // Replaced only now: the comparisons above need the earlier scene.
    told_ = Told{now, news.whole};
    return news;
}

}  // namespace optica
