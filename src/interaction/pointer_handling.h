#pragma once

#include "bench/bench_state.h"
#include "drawing/window_services.h"
#include "interaction/hit_test.h"

namespace optica {

inline constexpr float HintOffset = 10;

// The three mouse handlers. Every button acts alike, so none takes the button.
// MouseMove returns true when the scene must be redrawn (by DrawBench, before the
// event's handling ends); press and release never redraw.
// A press grabs the handle within reach of the pointer (see HitTest).
void MouseDown(BenchState& s, WindowServices& w, float X, float Y, double reach = HitTolerance);
[[nodiscard]] bool MouseMove(BenchState& s, WindowServices& w, float X, float Y);
// MouseMove during a drag, at a place in double precision: the key steps' and
// the screen readers' way through the drag rules, whose places need not fit a
// float. The hint goes; false, with nothing changed, when the drag rule refuses
// the place or no drag is under way.
[[nodiscard]] bool DragMove(BenchState& s, double X, double Y);
void MouseUp(BenchState& s, WindowServices& w);

// Whether any of the five drag flags is set.
bool Dragging(const BenchState& s);

}  // namespace optica
