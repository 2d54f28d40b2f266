/*
 * Draws the bench's separate layers as lines and text through the helpers of pen.h. No layer sets
 * a colour, so the caller chooses the pen before each one, and the order of the calls decides what
 * lies on top. Positions come from the bench state, which the layers only read.
 */
#include "drawing/bench_layers.h"

#include <algorithm>
#include <array>

#include "drawing/pen.h"

namespace optica {

void DrawGrid(WindowServices& w)
{
    DrawGrid(w, GridEndY);
}

void DrawGrid(WindowServices& w, double bottomY)
{
    // Starts one pitch in, so no line runs along the top or left edge. With the full height the
    // last horizontal line is at 475, and the last vertical one below at 625.
    for (std::int16_t y = GridPitch; y <= GridEndY && y <= bottomY; y += GridPitch) {
        LineTo(w, 0, y, GridEndX, y);
    }
    const double endY = std::min<double>(GridEndY, bottomY);
    for (std::int16_t x = GridPitch; x <= GridEndX; x += GridPitch) {
        LineTo(w, x, 0, x, endY);
    }
}

double FocalPointLabelY(double axisY)
{
    // A text line's height in the window's font, with a pixel to spare.
    constexpr double textHeight = 15;
    // PrintAt places text by its top edge, so the position above the axis must also make room for
    // the text's height. For an axis at 175 the two choices are 183 and 152.
    const double below = axisY + TickHalfLength + 3;
    // Above the axis instead where the labels would touch the label line.
    if (below < LabelY + textHeight) {
        return axisY - TickHalfLength - 3 - textHeight;
    }
    return below;
}

void DrawTwoFocalPoints(const BenchState& s, WindowServices& w)
{
    struct Mark {
        double x;
        const char* label;
        bool twice;
    };
    // A lens at 300 with focal length 100 puts the marks at 100, 200, 400 and 500.
    const std::array<Mark, 4> marks = {{{s.LensX - 2 * s.FocalLength, "2F", true},
                                        {s.LensX - s.FocalLength, "F", false},
                                        {s.LensX + s.FocalLength, "F\u2032", false},
                                        {s.LensX + 2 * s.FocalLength, "2F\u2032", true}}};
    const double labelY = FocalPointLabelY(s.AxisY);
    for (const Mark& m : marks) {
        // The ticks at the single focal length are DrawAxisAndFoci's, so only the outer two are
        // drawn here.
        if (m.twice) {
            LineTo(w, m.x, s.AxisY - TickHalfLength, m.x, s.AxisY + TickHalfLength);
        }
        // Roughly centred on the mark: a letter of the font is about 7 pixels wide.
        PrintAt(w, m.x - 3, labelY, m.label);
    }
}

void DrawAxisAndFoci(const BenchState& s, WindowServices& w)
{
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
    // The sign keeps the barbs on the axis side of the tip: below it for an upright object, above
    // it for a negative height. In x it merely swaps the two strokes.
    const auto barb = static_cast<std::int16_t>(ArrowSize * objectSign);
    LineTo(w, s.ObjectX, s.AxisY, s.ObjectX, tipY);
    LineTo(w, s.ObjectX, tipY, s.ObjectX - barb, tipY + barb);
    LineTo(w, s.ObjectX, tipY, s.ObjectX + barb, tipY + barb);
    PrintAt(w, s.ObjectX, LabelY, "Objecte");
}

void DrawHint(const BenchState& s, WindowServices& w)
{
    // HintVisible is not looked at here; DrawBench tests it before the call.
    PrintAt(w, s.HintX, s.HintY, HintText);
}

}  // namespace optica
