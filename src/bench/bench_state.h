#pragma once

#include <cstdint>
#include <optional>

namespace optica {

// Layout constants shared by the geometry, the drawing and the hit test (pixels).
inline constexpr double BenchEndX = 1300;
inline constexpr std::int16_t ArrowSize = 10;
inline constexpr double LabelY = 20;

// The whole state of the optical bench, in client-area pixels (x right, y down).
// Fields are public and read and written directly by the event handlers.
struct BenchState {
    double AxisY = 0;
    double LensX = 0;
    double ObjectX = 0;
    double ObjectHeight = 0;  // up is positive
    double FocalLength = 0;
    std::optional<double> ImageX;  // last image found by a redraw
    std::int16_t ImageTipY = 0;
    int DragObject = 0;
    int DragHeight = 0;
    int DragLens = 0;
    int DragFocus = 0;
    std::int16_t DragAxis = 0;
    int HintVisible = 0;
    double HintX = 0;
    std::int16_t HintY = 0;
};

// Gives the bench its start-up values. Leaves ImageX and ImageTipY alone.
void InitBench(BenchState& s);

}  // namespace optica
