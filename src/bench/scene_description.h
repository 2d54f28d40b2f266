#pragma once

#include <string>

#include "bench/bench_state.h"

namespace optica {

// The two display options of the menu, which the bench state does not hold.
struct SceneOptions {
    bool trama = false;
    bool feixos = true;
    friend bool operator==(const SceneOptions&, const SceneOptions&) = default;
};

// What the diagram shows, in Catalan, as a teacher would say it looking at it:
// where the object stands against F and 2F, its height and side of the axis;
// whether there is an image and, if so, real or virtual, inverted or upright,
// its size against the object's with the magnification, and where it forms;
// the focal length and the two options. Built on the same construction that
// draws the image (ComputeImage, on a copy: the state is left alone), so it
// says what the picture shows.
std::string DescribeScene(const BenchState& s, SceneOptions options);

}  // namespace optica
