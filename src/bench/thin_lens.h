#pragma once

#include <cstdint>
#include <optional>

#include "bench/bench_state.h"

namespace optica {

// y of the object's tip.
double ObjectTipY(const BenchState& s);

// y at BenchEndX of the ray that leaves the tip parallel to the axis and is
// refracted through the far focal point; none when |FocalLength| <= 1.
std::optional<double> ParallelRayEndY(const BenchState& s);

// y at BenchEndX of the undeviated ray through the lens centre; none when the
// object stands on the lens.
std::optional<double> CentralRayEndY(const BenchState& s);

// y at the lens of the ray that leaves the tip along the line through the
// object-side focal point (LensX − FocalLength, AxisY), from where it runs
// parallel to the axis to BenchEndX; none when the tip stands straight above
// that focal point, where the line never reaches the lens.
std::optional<double> FocalRayLensY(const BenchState& s);

// Thin-lens image of the object. When one exists, stores ImageX and ImageTipY
// and returns true; otherwise leaves both untouched and returns false.
bool ComputeImage(BenchState& s);

// The following read the image that the last successful ComputeImage stored.
std::int16_t ImageSign(const BenchState& s, std::int16_t objectSign);
std::int16_t ImageBarbY(const BenchState& s, std::int16_t imageSign);
bool IsVirtualImage(const BenchState& s);
bool ImageLabelFits(const BenchState& s);

}  // namespace optica
