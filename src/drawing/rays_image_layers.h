#pragma once

#include <cstdint>

#include "bench/bench_state.h"
#include "drawing/window_services.h"

namespace optica {

// The two principal rays in explicit green, while the rays option is on.
// Leaves the pen as it found it.
void DrawRays(const BenchState& s, WindowServices& w);

// The third principal ray, through the object-side focal point, in explicit
// green, while the rays and "Tercer raig" are both on.
void DrawFocalRay(const BenchState& s, WindowServices& w);

// Computes the image and draws its arrow, its label and, for a virtual image
// with the rays on, the dotted construction (with the third ray's extension
// while that ray is shown). Leaves the draw style solid.
void DrawImage(BenchState& s, WindowServices& w, std::int16_t objectSign);

}  // namespace optica
