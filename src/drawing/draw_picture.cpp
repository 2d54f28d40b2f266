#include "drawing/draw_picture.h"

#include "drawing/draw_bench.h"

namespace optica {

void DrawPicture(const BenchState& s, WindowServices& w)
{
    // A copy: the image the redraw finds must not become the bench's.
    BenchState shown = s;
    shown.HintVisible = 0;
    DrawBench(shown, w);
}

void DrawPicture(const BenchState& s, WindowServices& w, const Exercise& ex)
{
    BenchState shown = s;
    shown.HintVisible = 0;
    Exercise sheet = ex;
    if (ImageHidden(w, ex.prediction)) {
        sheet.prediction.marker.reset();
    }
    DrawBench(shown, w, sheet);
}

}  // namespace optica
