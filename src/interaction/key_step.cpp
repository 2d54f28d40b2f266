#include "interaction/key_step.h"

#include <cmath>

#include "bench/thin_lens.h"
#include "interaction/handle_slider.h"
#include "interaction/pointer_handling.h"

namespace optica {

namespace {

// Where the handle stands now: the point a pointer would hold it at.
void PlaceOf(const BenchState& s, Handle h, double& x, double& y)
{
    x = s.ObjectX;
    y = s.AxisY;
    switch (h) {
    case Handle::Object: break;
    case Handle::Tip: y = ObjectTipY(s); break;
    case Handle::Lens: x = s.LensX; break;
    case Handle::Focus: x = s.LensX + s.FocalLength; break;
    case Handle::Axis: x = s.LensX; break;
    case Handle::Marker: break;
    }
}

}  // namespace

std::size_t OrderOf(Handle h)
{
    // A plain search: the WebAssembly build's C++ library has no ranges.
    for (std::size_t i = 0; i < HandleOrder.size(); ++i) {
        if (HandleOrder[i] == h) {
            return i;
        }
    }
    return 0;  // every handle is in HandleOrder
}

HitZone ZoneOf(Handle h)
{
    switch (h) {
    case Handle::Object: return HitZone::ObjectZone;
    case Handle::Tip: return HitZone::TipZone;
    case Handle::Lens: return HitZone::LensZone;
    case Handle::Focus: return HitZone::FocusZone;
    case Handle::Axis: return HitZone::AxisZone;
    case Handle::Marker: break;
    }
    return HitZone::NoZone;
}

Orientation OrientationOf(Handle h)
{
    return h == Handle::Tip || h == Handle::Axis ? Orientation::Vertical : Orientation::Horizontal;
}

bool KeyStep(BenchState& s, WindowServices& w, Handle h, double step)
{
    // A step that is no number (a screen reader's value that was none) moves nothing.
    if (Dragging(s) || !std::isfinite(step) || h == Handle::Marker) {
        return false;
    }
    const bool vertical = OrientationOf(h) == Orientation::Vertical;
    // Within the slider's bounds, so that its value stays one it can show and
    // a key or a screen reader can bring back; the drag rules hold the others.
    const double value = SliderValue(s, h) + (vertical ? -step : step);
    const SliderRange range = RangeOf(s, h);
    const SliderBounds bounds = BoundsOf(s, h);
    if ((!range.min && value < bounds.min) || (!range.max && value > bounds.max)) {
        return false;
    }
    double x = 0;
    double y = 0;
    PlaceOf(s, h, x, y);
    (vertical ? y : x) += step;

    const int hintVisible = s.HintVisible;
    const MousePointer shape = w.GetMousePointer();
    HandleOf(ZoneOf(h)).grab(s);
    const bool moved = DragMove(s, x, y);
    MouseUp(s, w);
    if (!moved) {
        // Refused: the hint of a hover stays as the screen still shows it.
        s.HintVisible = hintVisible;
    }
    if (w.GetMousePointer() != shape) {
        w.SetMousePointer(shape);
    }
    return moved;
}

}  // namespace optica
