#pragma once

#include <string>

#include "bench/bench_state.h"
#include "bench/exercise.h"
#include "bench/scene_description.h"

namespace optica {

// The scene as an SVG document of the client area, the picture a copy or a
// save hands to programs that take vectors: the same layers as the window's
// picture (a worksheet during a prediction not yet checked), the window's
// caption as its title and the scene in words as its description.
std::string SceneSvg(const BenchState& state, SceneOptions options, const Exercise& exercise);

}  // namespace optica
