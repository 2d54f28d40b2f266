/*
 * Decides which handle band a point falls in and what grabbing that band does. The bands are tried
 * in a fixed order and the first match ends the search; the overload with locks filters that one
 * result, and HandleOf turns a zone into its cursor and grab function.
 */
#include "interaction/hit_test.h"

#include <array>
#include <cstddef>

#include "bench/thin_lens.h"

namespace optica {

namespace {

bool InBand(double v, double centre, double reach)
{
    // With centre 300 and reach 5, 296 to 304 are inside; 295 and 305 are not.
    return centre - reach < v && v < centre + reach;
}

// Indexed by HitZone.
constexpr std::array<ZoneHandle, 6> kHandles{{
    {MousePointer::SizeNS, [](BenchState& s) { s.DragHeight = 1; }},
    {MousePointer::SizeWE, [](BenchState& s) { s.DragObject = 1; }},
    {MousePointer::SizeWE, [](BenchState& s) { s.DragLens = 1; }},
    {MousePointer::SizeWE, [](BenchState& s) { s.DragFocus = 1; }},
    {MousePointer::SizeNS, [](BenchState& s) { s.DragAxis = 1; }},
    {MousePointer::Default, nullptr},
}};

}  // namespace

HitZone HitTest(const BenchState& s, float X, float Y, double reach)
{
    if (InBand(X, s.ObjectX, reach)) {
        return InBand(Y, ObjectTipY(s), reach) ? HitZone::TipZone : HitZone::ObjectZone;
    }
    if (InBand(X, s.LensX, reach)) {
        return HitZone::LensZone;
    }
    if (InBand(X, s.LensX + s.FocalLength, reach)) {
        return HitZone::FocusZone;
    }
    if (InBand(Y, s.AxisY, reach)) {
        return HitZone::AxisZone;
    }
    return HitZone::NoZone;
}

HitZone HitTest(const BenchState& s, const HandleLocks& fixed, float X, float Y, double reach)
{
    const HitZone zone = HitTest(s, X, Y, reach);
    const bool locked =
        (zone == HitZone::TipZone && fixed.tip) || (zone == HitZone::ObjectZone && fixed.object) ||
        (zone == HitZone::LensZone && fixed.lens) || (zone == HitZone::FocusZone && fixed.focus) ||
        (zone == HitZone::AxisZone && fixed.axis);
    // Applied after the search: skipping locked bands during it would let the press fall through
    // to a handle beneath.
    return locked ? HitZone::NoZone : zone;
}

const ZoneHandle& HandleOf(HitZone zone)
{
    // Relies on kHandles keeping the order of HitZone.
    return kHandles[static_cast<std::size_t>(zone)];
}

}  // namespace optica
