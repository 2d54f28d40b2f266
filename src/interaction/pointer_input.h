#pragma once

#include "bench/bench_state.h"
#include "bench/exercise.h"
#include "drawing/window_services.h"
#include "interaction/pointer_kind.h"

namespace optica {

// The whole pixel under a pointer at `at` (a client-pixel coordinate as the
// platform gives it, between pixels or not): the handlers work in whole
// pixels, the one the pointer is over.
float PixelUnder(double at);

// What every shell calls for a pointer event, at the pointer's place as the
// platform gives it: the mouse handlers at the pixel under it, with the
// pointer's kind deciding the reach of a press and whether a move without a
// drag hovers. A mouse and a pen make exactly the mouse handlers' calls.
void PointerDown(BenchState& s, WindowServices& w, PointerKind kind, double X, double Y);
// True when the scene must be redrawn, as MouseMove.
[[nodiscard]] bool PointerMove(BenchState& s, WindowServices& w, PointerKind kind, double X,
                               double Y);
void PointerUp(BenchState& s, WindowServices& w);

// The same with the exercise beside the bench (see the mouse handlers that take
// one): what a shell with locks or a prediction calls. PointerDown returns true
// when the scene must be redrawn (the marker was put down).
[[nodiscard]] bool PointerDown(BenchState& s, Exercise& ex, WindowServices& w, PointerKind kind,
                               double X, double Y);
[[nodiscard]] bool PointerMove(BenchState& s, Exercise& ex, WindowServices& w, PointerKind kind,
                               double X, double Y);
void PointerUp(BenchState& s, Exercise& ex, WindowServices& w);

}  // namespace optica
