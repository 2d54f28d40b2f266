#pragma once

#include <array>
#include <cstddef>

#include "bench/bench_state.h"
#include "drawing/window_services.h"
#include "interaction/hit_test.h"

namespace optica {

// The five handles in the order the keyboard visits them, and, while the
// menu's "Predicció" is on, the prediction's marker after them: a handle for
// the keyboard and a screen reader, not a part of the bench (no zone, no
// slider of its own; see exercise_handles.h).
enum class Handle { Object, Tip, Lens, Focus, Axis, Marker };
inline constexpr std::array<Handle, 5> HandleOrder{Handle::Object, Handle::Tip, Handle::Lens,
                                                   Handle::Focus, Handle::Axis};
inline constexpr std::array<Handle, 6> HandleOrderWithMarker{
    Handle::Object, Handle::Tip, Handle::Lens, Handle::Focus, Handle::Axis, Handle::Marker};
// The handle's place in HandleOrder.
std::size_t OrderOf(Handle h);

// The zone a press on the handle would find; NoZone for the marker.
HitZone ZoneOf(Handle h);

// Which way the handle moves: along x (the object, the lens, the focal point)
// or along y (the tip and the axis).
enum class Orientation { Horizontal, Vertical };
Orientation OrientationOf(Handle h);

// Moves the handle by `step` pixels along its direction (x, or y downward),
// through the same drag as a pointer's: the handle's drag flag, one move (in
// double precision, DragMove) to its present place plus the step, MouseUp. So
// every drag rule holds, and a step that a rule refuses changes nothing;
// unlike a press, it reaches a handle that another one covers. The hint goes
// as a drag's first move takes it; the pointer's shape is left as it was.
// Nothing happens while a pointer drag is under way, nor for the marker, nor
// for a step that is not finite or that takes the handle's value beyond the
// bound its slider advertises where no drag rule sets one (BoundsOf). Returns
// true when the scene must be redrawn.
[[nodiscard]] bool KeyStep(BenchState& s, WindowServices& w, Handle h, double step);

}  // namespace optica
