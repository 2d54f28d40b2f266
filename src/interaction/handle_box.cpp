#include "interaction/handle_box.h"

#include <algorithm>
#include <cmath>

#include "bench/thin_lens.h"
#include "drawing/bench_layers.h"

namespace optica {

namespace {

// Beyond the drawn line, above and below, on the object and the lens.
constexpr double Margin = 4;

// The side's length at least `least` and at most the view's, and its start
// moved so that the side lies inside the view where it fits.
void Fit(double& start, double& length, double least, double view)
{
    length = std::min(std::max(length, least), std::max(view, least));
    start = std::max(std::min(start, view - length), 0.0);
}

}  // namespace

Box BoxOf(const BenchState& s, Handle h, double viewWidth, double viewHeight)
{
    const double half = MinBoxSide / 2;
    const double tipY = ObjectTipY(s);
    Box b;
    switch (h) {
    case Handle::Object:
        b = {s.ObjectX - half, std::min(tipY, s.AxisY) - Margin, MinBoxSide,
             std::abs(s.ObjectHeight) + 2 * Margin};
        break;
    case Handle::Tip: b = {s.ObjectX - half, tipY - half, MinBoxSide, MinBoxSide}; break;
    case Handle::Lens:
        b = {s.LensX - half, s.AxisY - LensHalfHeight - Margin, MinBoxSide,
             2 * (LensHalfHeight + Margin)};
        break;
    case Handle::Focus:
        b = {s.LensX + s.FocalLength - half, s.AxisY - half, MinBoxSide, MinBoxSide};
        break;
    case Handle::Axis: b = {0, s.AxisY - half, viewWidth, MinBoxSide}; break;
    case Handle::Marker: b = {s.LensX - half, s.AxisY - half, MinBoxSide, MinBoxSide}; break;
    }
    Fit(b.x, b.width, MinBoxSide, viewWidth);
    Fit(b.y, b.height, MinBoxSide, viewHeight);
    return b;
}

}  // namespace optica
