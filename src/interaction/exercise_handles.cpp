/*
 * Puts the exercise's rules in front of the plain handle functions. The marker is treated apart
 * because its position lives in the exercise, not in the bench state. For the bench's own handles,
 * HandleKey and SetHandleValue both go through the KeyStep that takes an Exercise, so the locks
 * and the reset of a checked prediction apply to either route.
 */
#include "interaction/exercise_handles.h"

#include <array>
#include <cmath>

#include "bench/prediction_verdict.h"
#include "bench/spoken_number.h"
#include "interaction/handle_label.h"
#include "interaction/pointer_handling.h"

namespace optica {

namespace {

std::string Length(double pixels, bool mesures)
{
    return mesures ? SayCentimetres(std::fabs(pixels)) : SayPixels(pixels);
}

std::string MarkerValue(const BenchState& s, const BenchPoint& at, bool mesures)
{
    // Client y grows downwards, so the height is the axis minus the point. With the lens at 300
    // and the axis at 200, a marker at (340, 220) has across 40, to the right, and up -20, below
    // the axis.
    const double across = at.x - s.LensX;
    const double up = s.AxisY - at.y;
    const std::string x = across == 0
                              ? "a la lent"
                              : Length(across, mesures) +
                                    (across > 0 ? " a la dreta" : " a l'esquerra") + " de la lent";
    const std::string y =
        up == 0 ? "a l'eix"
                : Length(up, mesures) + (up > 0 ? " per sobre" : " per sota") + " de l'eix";
    return x + " i " + y;
}

// Rounded so that the marker starts on a whole pixel even when the lens or the axis lies between
// pixels.
BenchPoint MarkerStart(const BenchState& s)
{
    return {std::round(s.LensX), std::round(s.AxisY)};
}

// The bench values that KeyStep compares before and after a step. A value left out here could
// change without clearing a checked prediction.
std::array<double, 5> ValuesOf(const BenchState& s)
{
    return {s.ObjectX, s.ObjectHeight, s.LensX, s.FocalLength, s.AxisY};
}

}  // namespace

void OptionToggled(Exercise& ex, MenuOption item, bool checked)
{
    if (item == MenuOption::Prediccio && checked) {
        ex.prediction.checked = false;
        ex.prediction.dragging = false;
    }
}

bool IsFixed(const HandleLocks& fixed, Handle h)
{
    switch (h) {
    case Handle::Object: return fixed.object;
    case Handle::Tip: return fixed.tip;
    case Handle::Lens: return fixed.lens;
    case Handle::Focus: return fixed.focus;
    case Handle::Axis: return fixed.axis;
    case Handle::Marker: break;
    }
    return false;
}

bool IsReadOnly(const HandleLocks& fixed, Handle h)
{
    return h == Handle::Marker || IsFixed(fixed, h);
}

std::string HandleValue(const BenchState& s, const Exercise& ex, Handle h, bool mesures)
{
    if (h == Handle::Marker) {
        return ex.prediction.marker ? MarkerValue(s, *ex.prediction.marker, mesures)
                                    : std::string(MarkerUnplaced);
    }
    std::string value = HandleValue(s, h);
    return IsFixed(ex.fixed, h) ? value + ", fixat" : value;
}

SliderBounds BoundsOf(const BenchState& s, const HandleLocks& fixed, Handle h)
{
    if (IsFixed(fixed, h)) {
        // Equal bounds leave the slider no room to move.
        const double v = SliderValue(s, h);
        return {v, v};
    }
    return BoundsOf(s, h);
}

Box BoxOf(const BenchState& s, const Exercise& ex, Handle h, double viewWidth, double viewHeight)
{
    if (h != Handle::Marker || !ex.prediction.marker) {
        return BoxOf(s, h, viewWidth, viewHeight);
    }
    // The marker stands where the lens' centre would: its box, moved there.
    BenchState at = s;
    // The plain BoxOf places the marker's box from these two fields alone, so changing them in a
    // copy is enough and the real bench stays put.
    at.LensX = ex.prediction.marker->x;
    at.AxisY = ex.prediction.marker->y;
    return BoxOf(at, h, viewWidth, viewHeight);
}

bool KeyStep(BenchState& s, Exercise& ex, WindowServices& w, Handle h, double step)
{
    if (IsFixed(ex.fixed, h) || ex.prediction.dragging) {
        return false;
    }
    const std::array<double, 5> before = ValuesOf(s);
    const bool redraw = KeyStep(s, w, h, step);
    // Compares the values instead of relying on `redraw`, so a step that changes none of them
    // keeps the checked prediction.
    if (ValuesOf(s) != before) {
        ex.prediction.checked = false;
    }
    return redraw;
}

bool HandleKey(BenchState& s, Exercise& ex, WindowServices& w, Handle h, SliderKey key, bool shift)
{
    if (h != Handle::Marker) {
        if (IsFixed(ex.fixed, h)) {
            return false;
        }
        const std::optional<double> step = StepForKey(s, h, key, shift);
        // A key that gives no step returns false before the bench is touched.
        return step && KeyStep(s, ex, w, h, *step);
    }
    if (Dragging(s, ex)) {
        return false;
    }
    const double by = shift ? ShiftArrowStep : ArrowStep;
    double dx = 0;
    double dy = 0;
    switch (key) {
    case SliderKey::Left: dx = -by; break;
    case SliderKey::Right: dx = by; break;
    case SliderKey::Up: dy = -by; break;
    case SliderKey::Down: dy = by; break;
    case SliderKey::PageUp:
    case SliderKey::PageDown:
    case SliderKey::Home:
    // Returns before anything is written, so these keys neither place the marker nor clear a
    // checked prediction.
    case SliderKey::End: return false;
    }
    // The first arrow places the marker and moves it at once: with the lens at 300.4, Right puts
    // it at 300 plus the step, not at the centre.
    const BenchPoint from = ex.prediction.marker.value_or(MarkerStart(s));
    ex.prediction.marker = BenchPoint{from.x + dx, from.y + dy};
    ex.prediction.checked = false;
    return true;
}

bool SetHandleValue(BenchState& s, Exercise& ex, WindowServices& w, Handle h, double value)
{
    if (IsReadOnly(ex.fixed, h)) {
        return false;
    }
    // The value is turned into a step so that a change made this way is also refused while the
    // marker is being dragged.
    return KeyStep(s, ex, w, h, StepToValue(s, h, value));
}

}  // namespace optica
