#pragma once

#include "bench/bench_state.h"
#include "drawing/window_services.h"

namespace optica {

inline constexpr float HintOffset = 10;

// The three mouse handlers. Every button acts alike, so none takes the button.
// MouseMove returns true when the scene must be redrawn (by DrawBench, before the
// event's handling ends); press and release never redraw.
void MouseDown(BenchState& s, WindowServices& w, float X, float Y);
[[nodiscard]] bool MouseMove(BenchState& s, WindowServices& w, float X, float Y);
void MouseUp(BenchState& s, WindowServices& w);

}  // namespace optica
