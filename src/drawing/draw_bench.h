#pragma once

#include "bench/bench_state.h"
#include "drawing/window_services.h"

namespace optica {

// Clears the client area and draws the whole scene from the bench state and the
// two menu options. The image construction run inside may store ImageX and
// ImageTipY.
void DrawBench(BenchState& s, WindowServices& w);

}  // namespace optica
