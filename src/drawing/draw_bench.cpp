/*
 * Paints the scene back to front, so later layers cover earlier ones.
 */
#include "drawing/draw_bench.h"

#include "drawing/bench_layers.h"
#include "drawing/rays_image_layers.h"

namespace optica {

void DrawBench(BenchState& s, WindowServices& w)
{
    w.Cls();
    // Grey is set on every run, grid or not.
    w.SetForeColor(Grey);
    if (w.IsChecked(MenuOption::Trama)) {
        DrawGrid(w);
    }
    w.SetForeColor(Black);
    DrawAxisAndFoci(s, w);
    w.SetForeColor(Brown);
    DrawLens(s, w);
    w.SetForeColor(Blue);
    // Height 0 counts as upward: a sign of 0 would collapse the arrowhead.
    const std::int16_t objectSign = s.ObjectHeight < 0 ? -1 : 1;
    DrawObject(s, w, objectSign);

    DrawRays(s, w);
    DrawImage(s, w, objectSign);

    // The colour is set again here because DrawImage may leave the pen red, green or untouched.
    if (s.HintVisible != 0) {
        w.SetForeColor(Red);
        DrawHint(s, w);
    }
}

}  // namespace optica
