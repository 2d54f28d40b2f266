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

}  // namespace optica
