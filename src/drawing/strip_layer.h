#pragma once

#include "bench/bench_state.h"
#include "drawing/window_services.h"

namespace optica {

// The strip of numbers ("Mesures") below the bench, from y ClientHeight to
// ClientHeight + StripHeight: a grey rule, then s, s′, f′ / y, y′, β in three
// columns and the lens equation, in black. `hideImage` leaves out the image's
// numbers and the equation's result. The image is the one the next redraw
// draws; the state is left alone.
void DrawStrip(const BenchState& s, WindowServices& w, bool hideImage);

}  // namespace optica
