#include "bench/scene_facts.h"

#include <algorithm>
#include <cmath>

#include "bench/client_area.h"
#include "bench/thin_lens.h"

namespace optica {

namespace {

ObjectPlace PlaceOf(double d, double f)
{
    if (d > 2 * f) {
        return ObjectPlace::BeyondTwoFocalLengths;
    }
    if (d == 2 * f) {
        return ObjectPlace::AtTwoFocalLengths;
    }
    if (d > f) {
        return ObjectPlace::BetweenOneAndTwo;
    }
    if (d == f) {
        return ObjectPlace::AtFocus;
    }
    return ObjectPlace::InsideFocus;
}

// The stem from (x, footY) to (x, tipY), as the window gets it: a line along
// a column sets the pixels its ends fall in and all between.
ImageSight SightOf(float x, float footY, float tipY)
{
    const double column = std::floor(x);
    if (!(column >= 0)) {
        return ImageSight::OffLeft;
    }
    if (column >= ClientWidth) {
        return ImageSight::OffRight;
    }
    const double top = std::floor(std::min(footY, tipY));
    const double bottom = std::floor(std::max(footY, tipY));
    if (bottom < 0) {
        return ImageSight::OffTop;
    }
    if (top >= ClientHeight) {
        return ImageSight::OffBottom;
    }
    const bool cutAtTop = top < 0;
    const bool cutAtBottom = bottom >= ClientHeight;
    if (cutAtTop && cutAtBottom) {
        return ImageSight::CutAtTopAndBottom;
    }
    if (cutAtTop) {
        return ImageSight::CutAtTop;
    }
    return cutAtBottom ? ImageSight::CutAtBottom : ImageSight::Whole;
}

}  // namespace

SceneFacts FactsOf(const BenchState& s, SceneOptions options)
{
    SceneFacts f;
    f.options = options;
    // Unless a caller that knows the prediction says it was checked.
    f.imageHidden = options.prediccio;
    f.objectDistance = s.LensX - s.ObjectX;
    f.objectHeight = s.ObjectHeight;
    f.focalLength = s.FocalLength;
    f.place = PlaceOf(f.objectDistance, f.focalLength);

    BenchState drawn = s;
    if (!ComputeImage(drawn)) {
        return f;
    }
    const double x = *drawn.ImageX;
    f.image = IsVirtualImage(drawn) ? ImageKind::Virtual : ImageKind::Real;
    // The same ratio that the construction applies to the object's height to
    // place the image's tip.
    f.magnification = (s.LensX - x) / f.objectDistance;
    if (s.ObjectHeight != 0) {
        f.turn = f.magnification < 0 ? ImageTurn::Inverted : ImageTurn::Upright;
        const double size = std::fabs(f.magnification);
        f.size = size > 1 ? ImageSize::Larger : size < 1 ? ImageSize::Smaller : ImageSize::Same;
    }
    f.imageDistance = x - s.LensX;
    f.imageHeight = s.AxisY - drawn.ImageTipY;
    f.sight = SightOf(static_cast<float>(x), static_cast<float>(s.AxisY),
                      static_cast<float>(drawn.ImageTipY));
    return f;
}

}  // namespace optica
