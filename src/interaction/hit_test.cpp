#include "interaction/hit_test.h"

#include <array>
#include <cstddef>

#include "bench/thin_lens.h"

namespace optica {

namespace {

bool InBand(double v, double centre)
{
    return centre - HitTolerance < v && v < centre + HitTolerance;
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

HitZone HitTest(const BenchState& s, float X, float Y)
{
    if (InBand(X, s.ObjectX)) {
        return InBand(Y, ObjectTipY(s)) ? HitZone::TipZone : HitZone::ObjectZone;
    }
    if (InBand(X, s.LensX)) {
        return HitZone::LensZone;
    }
    if (InBand(X, s.LensX + s.FocalLength)) {
        return HitZone::FocusZone;
    }
    if (InBand(Y, s.AxisY)) {
        return HitZone::AxisZone;
    }
    return HitZone::NoZone;
}

const ZoneHandle& HandleOf(HitZone zone)
{
    return kHandles[static_cast<std::size_t>(zone)];
}

}  // namespace optica
