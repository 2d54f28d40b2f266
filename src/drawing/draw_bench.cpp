#include "drawing/draw_bench.h"

#include "bench/client_area.h"
#include "bench/thin_lens.h"
#include "drawing/bench_layers.h"
#include "drawing/pen.h"
#include "drawing/rays_image_layers.h"
#include "drawing/strip_layer.h"

namespace optica {

namespace {

// A cross of two diagonals in the marker's own colour; the pen is left alone.
void DrawMarker(const BenchPoint& at, WindowServices& w)
{
    const double d = MarkerHalfSide;
    LineTo(w, at.x - d, at.y - d, at.x + d, at.y + d, Purple);
    LineTo(w, at.x - d, at.y + d, at.x + d, at.y - d, Purple);
}

}  // namespace

void DrawBench(BenchState& s, WindowServices& w, const Exercise& ex)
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

    const bool hidden = ImageHidden(w, ex.prediction);
    if (hidden) {
        // Found all the same: the image a redraw stores stays the one it draws.
        ComputeImage(s);
    } else {
        DrawRays(s, w);
        DrawFocalRay(s, w);
        DrawImage(s, w, objectSign);
    }
    if (strip) {
        DrawStrip(s, w, hidden);
    }
    if (ex.prediction.marker && w.IsChecked(MenuOption::Prediccio)) {
        DrawMarker(*ex.prediction.marker, w);
    }

    if (s.HintVisible != 0) {
        w.SetForeColor(Red);
        DrawHint(s, w);
    }
}

bool ImageHidden(const WindowServices& w, const Prediction& p)
{
    return w.IsChecked(MenuOption::Prediccio) && !p.checked;
}

void DrawBench(BenchState& s, WindowServices& w)
{
    // No exercise: a prediction not yet checked, with no marker placed.
    DrawBench(s, w, Exercise{});
}

}  // namespace optica
