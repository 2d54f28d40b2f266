#pragma once

#include "bench/bench_state.h"
#include "bench/exercise.h"
#include "drawing/window_services.h"

namespace optica {

// Device pixels per client pixel of a saved or copied picture: sharp on
// paper, and four screen pixels' worth of detail in each when the picture is
// enlarged.
inline constexpr int PictureRatio = 4;

// The scene as a saved or copied picture: what the window shows, through the
// same layers, but without the hint about the mouse, which belongs to the
// pointer on the screen and not to the diagram. The bench is left as it is.
void DrawPicture(const BenchState& s, WindowServices& w);

// The same beside an exercise: during a prediction not yet checked, a
// worksheet (the bench without the image and without the marker); once
// checked, both.
void DrawPicture(const BenchState& s, WindowServices& w, const Exercise& ex);

}  // namespace optica
