#pragma once

#include "bench/bench_state.h"
#include "bench/exercise.h"
#include "drawing/window_services.h"

namespace optica {

// Clears the client area and draws the whole scene from the bench state and the
// two menu options. The image construction run inside may store ImageX and
// ImageTipY.
void DrawBench(BenchState& s, WindowServices& w);

// The same beside an exercise. While the menu's "Predicció" is on and the
// prediction is not checked, the image, its label, the rays and the dotted
// construction are not drawn (the image is still found, as ever); the marker,
// once placed, is drawn while "Predicció" is on, under the hint. With
// "Predicció" off this draws exactly what the overload above draws.
void DrawBench(BenchState& s, WindowServices& w, const Exercise& ex);

// Whether the image is hidden for a prediction not yet checked.
bool ImageHidden(const WindowServices& w, const Prediction& p);

// Half the side of the marker's cross.
inline constexpr double MarkerHalfSide = 5;

}  // namespace optica
