/*
 * Paints the bench with QPainter from the calls DrawBench makes. ReferencePainter holds colour,
 * style and text position until a line or text uses them. ReferenceView keeps a state and options,
 * and for each paint event builds a new painter and draws the whole scene again.
 */
#include "reference_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "bench/client_area.h"
#include "drawing/draw_bench.h"
#include "drawing/menu_options.h"
#include "shell/qt_window_services.h"

namespace optica::test {

// The painter is held by reference and must outlive this object. Its scale is read once, here, and
// picks the way Stroke draws.
ReferencePainter::ReferencePainter(QPainter& painter, QRect area, QColor background,
                                   SceneOptions options)
    : painter_(painter),
      area_(area),
      background_(background),
      options_(options),
      scaled_(painter.deviceTransform().m11() != 1.0)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // The Antialiasing hint does not govern text, so the font itself has to ask for hard edges.
    if (scaled_) {
        QFont font = painter_.font();
        font.setStyleStrategy(QFont::NoAntialias);
        painter_.setFont(font);
    }
}

void ReferencePainter::Cls()
{
    painter_.fillRect(area_, background_);
}

void ReferencePainter::ClearBelow(float y)
{
    // QRect::bottom() is the last row inside, hence the + 1: with rows 0 to 315 and y 300, the
    // height is 16.
    painter_.fillRect(QRectF(area_.left(), y, area_.width(), area_.bottom() + 1 - y), background_);
}

void ReferencePainter::SetForeColor(Rgb colour)
{
    fore_ = QColor(colour.r, colour.g, colour.b);
}

void ReferencePainter::SetDrawStyle(DrawStyle style)
{
    style_ = style;
}

void ReferencePainter::Line(float x1, float y1, float x2, float y2)
{
    Stroke(QPointF(x1, y1), QPointF(x2, y2), fore_);
}

void ReferencePainter::Line(float x1, float y1, float x2, float y2, Rgb colour)
{
    Stroke(QPointF(x1, y1), QPointF(x2, y2), QColor(colour.r, colour.g, colour.b));
}

void ReferencePainter::Stroke(QPointF from, QPointF to, const QColor& colour)
{
    QPen pen(colour);
    if (!scaled_) {
        pen.setWidth(1);
        pen.setCosmetic(true);
        pen.setStyle(style_ == DrawStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
        painter_.setPen(pen);
        painter_.drawLine(from, to);
        return;
    }
    // One client pixel wide, along the centres of the client pixels.
    pen.setWidthF(1.0);
    // A line at y 10 is centred on 10.5 and fills 10 to 11, which is two device rows at ratio 2.
    from += QPointF(0.5, 0.5);
    to += QPointF(0.5, 0.5);
    // Leaving here for a single point also keeps steps below from being zero in the divisions.
    if (from == to) {
        painter_.setPen(pen);
        painter_.drawPoint(from);
        return;
    }
    if (style_ == DrawStyle::Dotted) {
        // A dot every three pixels along the longer axis, from the outer edge
        // of the first pixel to that of the last.
        const QPointF run = to - from;
        const double steps = std::max(std::abs(run.x()), std::abs(run.y()));
        // The length of line per pixel step. A run of 30,40 has 40 steps and length 50, so a dot
        // is 1.25 long; half a step added at each end makes 51.25, or 41 dots.
        const double dot = std::hypot(run.x(), run.y()) / steps;
        from -= run * (0.5 / steps);
        to += run * (0.5 / steps);
        pen.setDashPattern({dot, 2 * dot});
        // Qt's default square cap would lengthen each dot by half a pen width at both ends and eat
        // into the gaps.
        pen.setCapStyle(Qt::FlatCap);
    }
    painter_.setPen(pen);
    painter_.drawLine(from, to);
}

void ReferencePainter::SetCurrentX(float x)
{
    textPos_.setX(x);
}

void ReferencePainter::SetCurrentY(float y)
{
    textPos_.setY(y);
}

void ReferencePainter::Print(std::string_view utf8Text)
{
    painter_.setPen(fore_);
    const QFontMetricsF metrics(painter_.font());
    // drawText places the baseline, while textPos_ is the top of the text, so the ascent is added.
    painter_.drawText(QPointF(textPos_.x(), textPos_.y() + metrics.ascent()),
                      QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
}

bool ReferencePainter::IsChecked(MenuOption item) const
{
    return MarkOf(options_, item);
}

void ReferencePainter::SetChecked(MenuOption item, bool checked)
{
    MarkOf(options_, item) = checked;
}

ReferenceView::ReferenceView()
{
    // Qt does not erase the background first, so the drawing has to cover the whole widget,
    // starting with Cls.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(QtWindowServices::WindowFont());
    resize(563, 316);
}

void ReferenceView::Show(const BenchState& state, bool trama, bool feixos)
{
    Show(state, SceneOptions{.trama = trama, .feixos = feixos});
}

void ReferenceView::Show(const BenchState& state, const SceneOptions& options)
{
    state_ = state;
    options_ = options;
    resize(ClientWidth, ClientHeightWith(options.mesures));
}

void ReferenceView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ReferencePainter services(painter, rect(), palette().color(QPalette::Window), options_);
    // DrawBench works on a copy, so nothing it writes reaches state_ and each repaint starts from
    // what Show was given.
    BenchState s = state_;
    DrawBench(s, services);
}

}  // namespace optica::test
