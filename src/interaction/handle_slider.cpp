#include "interaction/handle_slider.h"

#include <algorithm>
#include <cmath>

#include "bench/client_area.h"

namespace optica {

double SliderValue(const BenchState& s, Handle h)
{
    switch (h) {
    case Handle::Object: return s.ObjectX;
    case Handle::Tip: return s.ObjectHeight;
    case Handle::Lens: return s.LensX;
    case Handle::Focus: return s.LensX + s.FocalLength;
    case Handle::Axis: return ClientHeight - s.AxisY;
    case Handle::Marker: break;
    }
    return 0;
}

SliderRange RangeOf(const BenchState& s, Handle h)
{
    // The drag rules, at whole pixels: x < LensX - 1, x > ObjectX + 1, x > LensX.
    switch (h) {
    case Handle::Object: return {std::nullopt, std::ceil(s.LensX) - 2};
    case Handle::Lens: return {std::floor(s.ObjectX) + 2, std::nullopt};
    case Handle::Focus: return {std::floor(s.LensX) + 1, std::nullopt};
    case Handle::Tip:
    case Handle::Axis:
    case Handle::Marker: break;
    }
    return {};
}

SliderBounds BoundsOf(const BenchState& s, Handle h)
{
    const SliderRange range = RangeOf(s, h);
    const double value = SliderValue(s, h);
    return {range.min.value_or(std::min(-UnboundedValue, value)),
            range.max.value_or(std::max(UnboundedValue, value))};
}

namespace {

// A change of the value as a step: up raises the value, and y grows downward.
double StepOf(Handle h, double change)
{
    return OrientationOf(h) == Orientation::Vertical ? -change : change;
}

}  // namespace

double StepToValue(const BenchState& s, Handle h, double value)
{
    if (std::isnan(value)) {
        return value;
    }
    // Whole pixels, as a pointer gives them, halves to the even neighbour.
    const SliderBounds bounds = BoundsOf(s, h);
    const double to = std::clamp(std::nearbyint(value), bounds.min, bounds.max);
    return StepOf(h, to - SliderValue(s, h));
}

std::optional<double> StepForKey(const BenchState& s, Handle h, SliderKey key, bool shift)
{
    if (h == Handle::Marker) {
        return std::nullopt;  // two ways to go: see HandleKey (exercise_handles.h)
    }
    const bool vertical = OrientationOf(h) == Orientation::Vertical;
    const double arrow = shift ? ShiftArrowStep : ArrowStep;
    switch (key) {
    case SliderKey::Left:
    case SliderKey::Right:
    case SliderKey::Up:
    case SliderKey::Down: {
        // Only the arrows along the handle's way move it.
        if ((key == SliderKey::Up || key == SliderKey::Down) != vertical) {
            return std::nullopt;
        }
        const bool raises = key == SliderKey::Right || key == SliderKey::Up;
        return StepOf(h, raises ? arrow : -arrow);
    }
    case SliderKey::PageUp: return StepOf(h, PageStep);
    case SliderKey::PageDown: return StepOf(h, -PageStep);
    case SliderKey::Home:
    case SliderKey::End: {
        const SliderRange range = RangeOf(s, h);
        const std::optional<double> end = key == SliderKey::Home ? range.min : range.max;
        if (!end) {
            return std::nullopt;
        }
        return StepToValue(s, h, *end);
    }
    }
    return std::nullopt;
}

}  // namespace optica
