/*
 * Draws the parts of the scene that need no image computation: grid, axis with focus ticks, lens,
 * object and hint. Positions come straight from the bench state, and the pen helpers narrow them
 * to single precision. No function here sets a colour, so the caller must choose one before each
 * layer.
 */
#include "drawing/bench_layers.h"

#include "drawing/pen.h"

namespace optica {

void DrawGrid(WindowServices& w)
{
    // Lines fall on multiples of the pitch, so the last is at y = 475 and, below, x = 625, short
    // of the end values 480 and 640.
    for (std::int16_t y = GridPitch; y <= GridEndY; y += GridPitch) {
        LineTo(w, 0, y, GridEndX, y);
    }
    for (std::int16_t x = GridPitch; x <= GridEndX; x += GridPitch) {
        LineTo(w, x, 0, x, GridEndY);
    }
}

void DrawAxisAndFoci(const BenchState& s, WindowServices& w)
{
    // A negative focal length would swap the two sides, and the label would follow rightFocusX to
    // the left of the lens.
    const double rightFocusX = s.LensX + s.FocalLength;
    const double leftFocusX = s.LensX - s.FocalLength;
    LineTo(w, 0, s.AxisY, BenchEndX, s.AxisY);
    LineTo(w, rightFocusX, s.AxisY - TickHalfLength, rightFocusX, s.AxisY + TickHalfLength);
    LineTo(w, leftFocusX, s.AxisY - TickHalfLength, leftFocusX, s.AxisY + TickHalfLength);
    PrintAt(w, rightFocusX, LabelY, "Focus");
}

void DrawLens(const BenchState& s, WindowServices& w)
{
    const double top = s.AxisY - LensHalfHeight;
    const double bottom = s.AxisY + LensHalfHeight;
    LineTo(w, s.LensX, top, s.LensX, bottom);
    // Both heads point away from the axis; each stroke runs from its outer end.
    LineTo(w, s.LensX - ArrowSize, top + ArrowSize, s.LensX, top);
    LineTo(w, s.LensX + ArrowSize, top + ArrowSize, s.LensX, top);
    LineTo(w, s.LensX - ArrowSize, bottom - ArrowSize, s.LensX, bottom);
    LineTo(w, s.LensX + ArrowSize, bottom - ArrowSize, s.LensX, bottom);
    PrintAt(w, s.LensX, LabelY, "Lent");
}

void DrawObject(const BenchState& s, WindowServices& w, std::int16_t objectSign)
{
    const double tipY = s.AxisY - s.ObjectHeight;
    // A sign of 1 puts the barbs below the tip and -1 above it, so the head points away from the
    // axis. In x the sign merely swaps the two strokes.
    const auto barb = static_cast<std::int16_t>(ArrowSize * objectSign);
    LineTo(w, s.ObjectX, s.AxisY, s.ObjectX, tipY);
    LineTo(w, s.ObjectX, tipY, s.ObjectX - barb, tipY + barb);
    LineTo(w, s.ObjectX, tipY, s.ObjectX + barb, tipY + barb);
    PrintAt(w, s.ObjectX, LabelY, "Objecte");
}

void DrawHint(const BenchState& s, WindowServices& w)
{
    PrintAt(w, s.HintX, s.HintY, HintText);
}

}  // namespace optica
