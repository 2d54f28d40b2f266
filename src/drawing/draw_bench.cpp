#include "drawing/draw_bench.h"

#include "bench/client_area.h"
#include "drawing/bench_layers.h"
#include "drawing/rays_image_layers.h"
#include "drawing/strip_layer.h"

namespace optica {

void DrawBench(BenchState& s, WindowServices& w)
{
    w.Cls();
    // Grey is set on every run, grid or not.
    w.SetForeColor(Grey);
    const bool strip = w.IsChecked(MenuOption::Mesures);
    if (w.IsChecked(MenuOption::Trama)) {
        if (strip) {
            DrawGrid(w, ClientHeight);
        } else {
            DrawGrid(w);
        }
    }
    w.SetForeColor(Black);
    DrawAxisAndFoci(s, w);
    if (w.IsChecked(MenuOption::Punts2F)) {
        DrawTwoFocalPoints(s, w);
    }
    w.SetForeColor(Brown);
    DrawLens(s, w);
    w.SetForeColor(Blue);
    const std::int16_t objectSign = s.ObjectHeight < 0 ? -1 : 1;
    DrawObject(s, w, objectSign);

    DrawRays(s, w);
    DrawFocalRay(s, w);
    DrawImage(s, w, objectSign);
    if (strip) {
        DrawStrip(s, w, w.IsChecked(MenuOption::Prediccio));
    }

    if (s.HintVisible != 0) {
        w.SetForeColor(Red);
        DrawHint(s, w);
    }
}

}  // namespace optica
