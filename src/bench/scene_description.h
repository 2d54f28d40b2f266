#pragma once

#include <string>

#include "bench/bench_state.h"
#include "bench/scene_facts.h"

namespace optica {

// What the diagram shows, in Catalan, as a teacher would say it looking at it:
// where the object stands against the focal length and twice it, its height
// and side of the axis; whether there is an image and, if so, real or virtual,
// inverted or upright, its size against the object's with the magnification,
// its height as drawn, where it forms and whether it can be seen; the focal
// length and the two options. Built on the same construction that draws the
// image (on a copy: the state is left alone), so it says what the picture shows.
std::string DescribeScene(const BenchState& s, SceneOptions options);
std::string DescribeScene(const SceneFacts& f);

}  // namespace optica
