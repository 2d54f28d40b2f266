#pragma once

#include <cstdint>
#include <string_view>

#include "bench/bench_state.h"
#include "drawing/window_services.h"

namespace optica {

inline constexpr std::int16_t GridPitch = 25;
inline constexpr std::int16_t GridEndX = 640;
inline constexpr std::int16_t GridEndY = 480;
inline constexpr double TickHalfLength = 5;
inline constexpr double LensHalfHeight = 130;

inline constexpr std::string_view HintText = "Prem botó esquerra i arrossega";

// Each layer draws with the pen state it finds; DrawBench sets the colours.
void DrawGrid(WindowServices& w);
// The grid down to `bottomY` only, above the strip of numbers.
void DrawGrid(WindowServices& w, double bottomY);
void DrawAxisAndFoci(const BenchState& s, WindowServices& w);
// "Punts 2F": ticks at twice the focal length on each side of the lens, and
// the labels "F", "F′", "2F", "2F′" by the four marks, below the axis unless
// that would cover the feature labels on the label line.
void DrawTwoFocalPoints(const BenchState& s, WindowServices& w);
// y of those four labels' text position for an axis at `axisY`.
double FocalPointLabelY(double axisY);

void DrawLens(const BenchState& s, WindowServices& w);
void DrawObject(const BenchState& s, WindowServices& w, std::int16_t objectSign);
void DrawHint(const BenchState& s, WindowServices& w);

}  // namespace optica
