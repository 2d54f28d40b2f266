/*
 * Sets the starting scene: object 200 pixels left of the lens, twice the focal length, with no
 * drag active.
 */
#include "bench/bench_state.h"

namespace optica {

void InitBench(BenchState& s)
{
    s.AxisY = 175;
    s.LensX = 300;
    s.ObjectX = 100;
    s.ObjectHeight = 50;
    s.FocalLength = 100;
    s.DragObject = 0;
    s.DragLens = 0;
    s.DragFocus = 0;
    s.DragHeight = 0;
    s.DragAxis = 0;
    s.HintVisible = 0;
    s.HintX = 0;
    s.HintY = 0;
}

}  // namespace optica
