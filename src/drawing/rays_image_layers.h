#pragma once

#include <cstdint>

#include "bench/bench_state.h"
#include "drawing/window_services.h"

namespace optica {

// The two principal rays in explicit green, while the rays option is on.
// Leaves the pen as it found it.
void DrawRays(const BenchState& s, WindowServices& w);

// Computes the image and draws its arrow, its label and, for a virtual image
// with the rays on, the dotted construction. Leaves the draw style solid.
void DrawImage(BenchState& s, WindowServices& w, std::int16_t objectSign);

}  // namespace optica
