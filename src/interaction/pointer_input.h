#pragma once

#include "bench/bench_state.h"
#include "drawing/window_services.h"
#include "interaction/pointer_kind.h"

namespace optica {

// What every shell calls for a pointer event: the mouse handlers, with the
// pointer's kind deciding the reach of a press and whether a move without a
// drag hovers. A mouse and a pen make exactly the mouse handlers' calls.
void PointerDown(BenchState& s, WindowServices& w, PointerKind kind, float X, float Y);
// True when the scene must be redrawn, as MouseMove.
[[nodiscard]] bool PointerMove(BenchState& s, WindowServices& w, PointerKind kind, float X,
                               float Y);
void PointerUp(BenchState& s, WindowServices& w);

}  // namespace optica
