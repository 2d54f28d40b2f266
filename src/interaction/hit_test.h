#pragma once

#include "bench/bench_state.h"
#include "bench/exercise.h"
#include "drawing/window_services.h"

namespace optica {

enum class HitZone { TipZone, ObjectZone, LensZone, FocusZone, AxisZone, NoZone };

// Half-width of every handle band; both bounds are exclusive.
inline constexpr double HitTolerance = 5;

// The handle under the pointer. Earlier bands win where they overlap: tip,
// object, lens, right focal point, axis. A finger, which covers more than a
// mouse pointer, may ask for wider bands (reach > HitTolerance). Beside an
// exercise, a fixed handle's band is dead: a press there grabs nothing (not
// even the handle it covers), and a hover shows nothing.
HitZone HitTest(const BenchState& s, float X, float Y, double reach = HitTolerance);
HitZone HitTest(const BenchState& s, const HandleLocks& fixed, float X, float Y,
                double reach = HitTolerance);

// What grabbing a zone does: its pointer shape and the drag flag it raises.
struct ZoneHandle {
    MousePointer cursor;
    void (*grab)(BenchState& s);  // null for NoZone
};

const ZoneHandle& HandleOf(HitZone zone);

}  // namespace optica
