/*
 * Follows rays from the object's tip through a thin lens and finds where they meet. Window y grows
 * downwards, so heights are subtracted from AxisY. ComputeImage stores its result in the bench
 * state, and the small queries after it dereference ImageX, so one successful call must come
 * before them.
 */
#include "bench/thin_lens.h"

#include <cmath>

#include "bench/int16.h"

// Each computation keeps the order and grouping of the construction as written:
// a rearrangement changes the last bits and, with them, how exact halves round.

namespace optica {

double ObjectTipY(const BenchState& s)
{
    return s.AxisY - s.ObjectHeight;
}

std::optional<double> ParallelRayEndY(const BenchState& s)
{
    // Written as a negated comparison so that a NaN focal length is turned away too.
    if (!(std::fabs(s.FocalLength) > 1)) {
        return std::nullopt;
    }
    const double p1 = BenchEndX - s.LensX;
    const double p2 = p1 / s.FocalLength;
    const double p3 = p2 * s.ObjectHeight;
    return ObjectTipY(s) + p3;
}

std::optional<double> CentralRayEndY(const BenchState& s)
{
    if (s.ObjectX == s.LensX) {
        return std::nullopt;
    }
    // q3 is 1 at the lens, where the y is therefore AxisY: the ray passes the lens's centre.
    const double q1 = BenchEndX - s.ObjectX;
    const double q2 = s.LensX - s.ObjectX;
    const double q3 = q1 / q2;
    const double q4 = q3 * s.ObjectHeight;
    return ObjectTipY(s) + q4;
}

std::optional<double> FocalRayLensY(const BenchState& s)
{
    const double toLens = s.LensX - s.ObjectX;
    const double toFocus = toLens - s.FocalLength;
    if (toFocus == 0) {
        return std::nullopt;
    }
    // With the lens at 300, the object at 100, focal length 100, height 50 and axis 175, this is
    // 125 + 200 / 100 * 50 = 225, the y of the image's tip.
    return ObjectTipY(s) + toLens / toFocus * s.ObjectHeight;
}

bool ComputeImage(BenchState& s)
{
    // At the focus m would be 0, and on the lens u2 would be 0; both are divisors below. With the
    // numbers above, n is -500 and m is -1, so ImageX is 500.
    const bool offFocus = s.FocalLength != (s.LensX - s.ObjectX);
    const bool offLens = s.ObjectX != s.LensX;
    if (!(offFocus && offLens)) {
        return false;
    }
    const double t1 = s.LensX - s.ObjectX;
    const double t2 = s.LensX * t1;
    const double t3 = t2 / s.FocalLength;
    const double n = s.ObjectX - t3;
    const double t4 = (s.LensX - s.ObjectX) / s.FocalLength;
    const double m = 1 - t4;
    s.ImageX = n / m;

    const double u1 = *s.ImageX - s.ObjectX;
    const double u2 = s.LensX - s.ObjectX;
    const double u3 = u1 / u2;
    const double u4 = u3 * s.ObjectHeight;
    const double v = ObjectTipY(s) + u4;
    s.ImageTipY = RoundToInt16(v);
    return true;
}

std::int16_t ImageSign(const BenchState& s, std::int16_t objectSign)
{
    return s.ObjectX > *s.ImageX ? static_cast<std::int16_t>(-objectSign) : objectSign;
}

std::int16_t ImageBarbY(const BenchState& s, std::int16_t imageSign)
{
    // Subtracted, where DrawObject adds: an unchanged sign therefore gives an arrowhead pointing
    // the opposite way to the object's.
    return SaturatingSub16(s.ImageTipY, static_cast<std::int16_t>(ArrowSize * imageSign));
}

bool IsVirtualImage(const BenchState& s)
{
    return *s.ImageX < s.LensX;
}

bool ImageLabelFits(const BenchState& s)
{
    return 0 < *s.ImageX && *s.ImageX < BenchEndX;
}

}  // namespace optica
