#pragma once

#include "bench/bench_state.h"
#include "bench/exercise.h"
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

// The same with an exercise beside the bench. A fixed handle's band is dead
// (see HitTest): a press there grabs nothing and a hover shows nothing. While the
// menu's "Predicció" is on, a press that grabs no handle puts the marker at
// the pointer and a drag moves it; a press then always redraws (true). Any
// change of the bench or the marker starts a new prediction (unchecked).
// With no lock and "Predicció" off these are exactly the handlers above.
[[nodiscard]] bool MouseDown(BenchState& s, Exercise& ex, WindowServices& w, float X, float Y,
                             double reach = HitTolerance);
[[nodiscard]] bool MouseMove(BenchState& s, Exercise& ex, WindowServices& w, float X, float Y);
void MouseUp(BenchState& s, Exercise& ex, WindowServices& w);

// Whether any of the five drag flags is set.
bool Dragging(const BenchState& s);

// Whether a pointer holds a handle or the marker.
bool Dragging(const BenchState& s, const Exercise& ex);

}  // namespace optica
