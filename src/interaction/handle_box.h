#pragma once

#include "bench/bench_state.h"
#include "interaction/key_step.h"

namespace optica {

// A rectangle in client pixels: its top-left corner and its size.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// The least width and height of a handle's box: a finger's target.
inline constexpr double MinBoxSide = 24;

// The least side of a box, in the view's pixels, where the view shows `scale`
// of the screen's pixels for each of its own: a view shown smaller than its
// pixels (the page fitted to a phone) gives the boxes as many of its pixels
// as make MinBoxSide on the screen; a view at its size or larger, MinBoxSide.
double LeastBoxSide(double scale);

// The box around a handle as drawn, for a focus mark and for an element a
// screen reader shows in its place: the object's line from the axis to its
// tip, the lens' arrow, a square around the tip and the focal point, a band
// along the axis across the view. At least `least` on each side, and moved
// inside a view of the given size, so that the mark shows even for a handle
// off the view.
Box BoxOf(const BenchState& s, Handle h, double viewWidth, double viewHeight,
          double least = MinBoxSide);

}  // namespace optica
