#include "drawing/strip_layer.h"

#include "bench/client_area.h"
#include "bench/measurements.h"
#include "drawing/bench_layers.h"
#include "drawing/pen.h"

namespace optica {

namespace {

// The grid is the ruler: one square, one centimetre.
static_assert(PixelsPerCentimetre == GridPitch);

constexpr double kMarginX = 8;
constexpr double kFirstRowY = ClientHeight + 5;
constexpr double kRowPitch = 18;
// Wide enough for "y′ = no es forma imatge" in the window's font.
constexpr double kColumnWidth = 185;

}  // namespace

void DrawStrip(const BenchState& s, WindowServices& w, bool hideImage)
{
    const SceneFacts facts = FactsOf(s, {});
    w.ClearBelow(ClientHeight);
    LineTo(w, 0, ClientHeight, ClientWidth, ClientHeight, Grey);
    w.SetForeColor(Black);
    const auto cells = MeasurementCells(facts, hideImage);
    // Three columns, two rows.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto column = static_cast<double>(i % 3);
        const double row = i < 3 ? 0 : 1;
        PrintAt(w, kMarginX + column * kColumnWidth, kFirstRowY + row * kRowPitch, cells[i]);
    }
    PrintAt(w, kMarginX, kFirstRowY + 2 * kRowPitch, LensEquationText(facts, hideImage));
}

}  // namespace optica
