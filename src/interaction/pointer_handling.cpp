/*
 * Turns presses, moves and releases into changes of the bench. A press raises a drag flag through
 * the zone table, moves then pass through the drag rules in DragStep, and a release lowers the
 * flags; a move with no flag up is a hover. The overloads with an exercise also carry the
 * prediction's marker and withdraw its checked state when something moves.
 */
#include "interaction/pointer_handling.h"

#include <array>

#include "bench/int16.h"
#include "interaction/hit_test.h"

namespace optica {

namespace {

// Needs a drag flag to be up: the last branch moves the axis without testing DragAxis, so callers
// ask Dragging first.
bool DragStep(BenchState& s, double X, double Y)
{
    if (s.DragHeight == 1) {
        // Y grows downward: with the axis at 200, a pointer at 150 gives height 50, and one at 230
        // gives -30.
        s.ObjectHeight = s.AxisY - Y;
        return true;
    }
    if (s.DragObject == 1) {
        // Negated rather than written as >=, so that a NaN is refused too. With the lens at 300,
        // 298 passes and 299 does not.
        if (!(X < s.LensX - 1)) {
            return false;
        }
        s.ObjectX = X;
        return true;
    }
    if (s.DragLens == 1) {
        if (!(X > s.ObjectX + 1)) {
            return false;
        }
        s.LensX = X;
        return true;
    }
    if (s.DragFocus == 1) {
        if (!(X > s.LensX)) {
            return false;
        }
        // Greater than zero after the test above. Dragging the lens leaves this distance alone, so
        // the focal point travels with it.
        s.FocalLength = X - s.LensX;
        return true;
    }
    s.AxisY = Y;
    return true;
}

void Hover(BenchState& s, WindowServices& w, const HandleLocks& fixed, float X, float Y)
{
    // Reset first, so that the shape read back below tells whether this hover found a handle.
    w.SetMousePointer(MousePointer::Default);
    const HitZone zone = HitTest(s, fixed, X, Y);
    if (zone != HitZone::NoZone) {
        w.SetMousePointer(HandleOf(zone).cursor);
    }
    if (w.GetMousePointer() != MousePointer::Default) {
        s.HintVisible = 1;
        s.HintX = X + HintOffset;
        s.HintY = RoundToInt16(double{Y} + HintOffset);
    } else {
        s.HintVisible = 0;
    }
}

// The five values a drag changes.
std::array<double, 5> ValuesOf(const BenchState& s)
{
    return {s.ObjectX, s.ObjectHeight, s.LensX, s.FocalLength, s.AxisY};
}

}  // namespace

bool Dragging(const BenchState& s)
{
    return s.DragHeight == 1 || s.DragObject == 1 || s.DragLens == 1 || s.DragFocus == 1 ||
           s.DragAxis == 1;
}

void MouseDown(BenchState& s, WindowServices& w, float X, float Y, double reach)
{
    const ZoneHandle& handle = HandleOf(HitTest(s, X, Y, reach));
    if (handle.grab == nullptr) {
        return;
    }
    handle.grab(s);
    w.SetMousePointer(handle.cursor);
}

bool MouseMove(BenchState& s, WindowServices& w, float X, float Y)
{
    if (Dragging(s)) {
        return DragMove(s, X, Y);
    }
    s.HintVisible = 0;
    Hover(s, w, HandleLocks{}, X, Y);
    return true;
}

bool DragMove(BenchState& s, double X, double Y)
{
    // Goes even when the drag rule then refuses the place; KeyStep puts the old value back in that
    // case.
    s.HintVisible = 0;
    return Dragging(s) && DragStep(s, X, Y);
}

void MouseUp(BenchState& s, WindowServices& w)
{
    s.DragHeight = 0;
    s.DragObject = 0;
    s.DragLens = 0;
    s.DragFocus = 0;
    s.DragAxis = 0;
    w.SetMousePointer(MousePointer::Default);
}

bool Dragging(const BenchState& s, const Exercise& ex)
{
    return Dragging(s) || ex.prediction.dragging;
}

bool MouseDown(BenchState& s, Exercise& ex, WindowServices& w, float X, float Y, double reach)
{
    const HitZone zone = HitTest(s, ex.fixed, X, Y, reach);
    // A locked handle also comes back as NoZone, so a press on its band puts the marker there.
    if (zone == HitZone::NoZone && w.IsChecked(MenuOption::Prediccio)) {
        ex.prediction.marker = BenchPoint{X, Y};
        ex.prediction.dragging = true;
        ex.prediction.checked = false;
        return true;
    }
    const ZoneHandle& handle = HandleOf(zone);
    if (handle.grab == nullptr) {
        return false;
    }
    handle.grab(s);
    w.SetMousePointer(handle.cursor);
    return false;
}

bool MouseMove(BenchState& s, Exercise& ex, WindowServices& w, float X, float Y)
{
    s.HintVisible = 0;
    if (ex.prediction.dragging) {
        ex.prediction.marker = BenchPoint{X, Y};
        ex.prediction.checked = false;
        return true;
    }
    if (Dragging(s)) {
        const std::array<double, 5> before = ValuesOf(s);
        const bool redraw = DragStep(s, X, Y);
        // A refused move, or one to the same place, leaves a checked prediction standing.
        if (ValuesOf(s) != before) {
            ex.prediction.checked = false;
        }
        return redraw;
    }
    Hover(s, w, ex.fixed, X, Y);
    return true;
}

void MouseUp(BenchState& s, Exercise& ex, WindowServices& w)
{
    ex.prediction.dragging = false;
    MouseUp(s, w);
}

}  // namespace optica
