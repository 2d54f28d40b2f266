#pragma once

#include "bench/bench_state.h"
#include "bench/exercise.h"
#include "drawing/window_services.h"

namespace optica {

// Clears the client area and draws the whole scene from the bench state and the
// menu options, as an exercise's prediction stands. While "Predicció" is on and
// the prediction is not checked, the image, its label, the rays and their
// dotted construction and the strip's image numbers are not drawn (the image
// is still found, as ever); the marker, once placed, is drawn while
// "Predicció" is on, under the hint. With "Predicció" off the exercise changes
// nothing drawn. The image construction run inside may store ImageX and
// ImageTipY.
void DrawBench(BenchState& s, WindowServices& w, const Exercise& ex);

// The same with no exercise: a prediction not yet checked, no marker.
void DrawBench(BenchState& s, WindowServices& w);

// Whether the image is hidden for a prediction not yet checked.
bool ImageHidden(const WindowServices& w, const Prediction& p);

// Half the side of the marker's cross.
inline constexpr double MarkerHalfSide = 5;

}  // namespace optica
