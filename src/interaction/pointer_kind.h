#pragma once

#include "interaction/hit_test.h"

namespace optica {

// The hand behind a pointer event. Every shell names it from its own events;
// the handling below is the same on all of them.
enum class PointerKind { Mouse, Pen, Touch };

// How far from a handle's line a finger may press and still grab it: a band of
// 39 pixels, about 7.4 mm on an 11.6" 1366 x 768 touch screen (135 pixels per
// inch), as wide as a child's fingertip presses.
inline constexpr double TouchReach = 20;

// A mouse and a pen point as precisely as the handles are drawn.
constexpr double ReachOf(PointerKind kind)
{
    return kind == PointerKind::Touch ? TouchReach : HitTolerance;
}

// A finger is either on the screen or gone: it never hovers, so it never shows
// the sizing cursor or the hint about the mouse button.
constexpr bool Hovers(PointerKind kind)
{
    return kind != PointerKind::Touch;
}

}  // namespace optica
