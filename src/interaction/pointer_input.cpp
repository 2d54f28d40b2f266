#include "interaction/pointer_input.h"

#include "interaction/pointer_handling.h"

namespace optica {

void PointerDown(BenchState& s, WindowServices& w, PointerKind kind, float X, float Y)
{
    MouseDown(s, w, X, Y, ReachOf(kind));
}

bool PointerMove(BenchState& s, WindowServices& w, PointerKind kind, float X, float Y)
{
    // A finger sliding with nothing grabbed is no hover: nothing to show.
    if (!Hovers(kind) && !Dragging(s)) {
        return false;
    }
    return MouseMove(s, w, X, Y);
}

void PointerUp(BenchState& s, WindowServices& w)
{
    MouseUp(s, w);
}

}  // namespace optica
