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
void DrawAxisAndFoci(const BenchState& s, WindowServices& w);
void DrawLens(const BenchState& s, WindowServices& w);
void DrawObject(const BenchState& s, WindowServices& w, std::int16_t objectSign);
void DrawHint(const BenchState& s, WindowServices& w);

}  // namespace optica
