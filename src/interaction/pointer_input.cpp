/*
 * Brings platform pointer events to the mouse handlers: coordinates become whole pixels, and the
 * pointer's kind sets the reach of a press and whether a free move counts.
 */
#include "interaction/pointer_input.h"

#include <cmath>

#include "interaction/pointer_handling.h"

namespace optica {

float PixelUnder(double at)
{
    // Floor, not a plain cast, which would round toward zero: -0.5 belongs to pixel -1, not 0.
    return static_cast<float>(std::floor(at));
}

void PointerDown(BenchState& s, WindowServices& w, PointerKind kind, double X, double Y)
{
    MouseDown(s, w, PixelUnder(X), PixelUnder(Y), ReachOf(kind));
}

bool PointerMove(BenchState& s, WindowServices& w, PointerKind kind, double X, double Y)
{
    // A finger sliding with nothing grabbed is no hover: nothing to show.
    if (!Hovers(kind) && !Dragging(s)) {
        return false;
    }
    return MouseMove(s, w, PixelUnder(X), PixelUnder(Y));
}

void PointerUp(BenchState& s, WindowServices& w)
{
    MouseUp(s, w);
}

bool PointerDown(BenchState& s, Exercise& ex, WindowServices& w, PointerKind kind, double X,
                 double Y)
{
    return MouseDown(s, ex, w, PixelUnder(X), PixelUnder(Y), ReachOf(kind));
}

bool PointerMove(BenchState& s, Exercise& ex, WindowServices& w, PointerKind kind, double X,
                 double Y)
{
    // This Dragging counts the marker too, so a finger can slide it although no bench flag is up.
    if (!Hovers(kind) && !Dragging(s, ex)) {
        return false;
    }
    return MouseMove(s, ex, w, PixelUnder(X), PixelUnder(Y));
}

void PointerUp(BenchState& s, Exercise& ex, WindowServices& w)
{
    MouseUp(s, ex, w);
}

}  // namespace optica
