#include "shell/qt_window_services.h"

#include <QAction>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "drawing/pen_stroke.h"
#include "drawing/straight_segment.h"
#include "drawing/window_frame.h"

namespace optica {

namespace {

Rgb ToRgb(const QColor& c)
{
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

QPen CosmeticPen(const QColor& colour, Qt::PenStyle style)
{
    QPen pen(colour);
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setStyle(style);
    return pen;
}

Qt::CursorShape ToCursorShape(MousePointer shape)
{
    switch (shape) {
    case MousePointer::SizeNS: return Qt::SizeVerCursor;
    case MousePointer::SizeWE: return Qt::SizeHorCursor;
    case MousePointer::Default: break;
    }
    return Qt::ArrowCursor;
}

// The scene prints five labels and the hint, and with the lesson's tools four
// more labels and the strip's seven texts; a text beyond these is laid out in
// the last place rather than growing the store.
constexpr std::size_t kKeptLabels = 24;

}  // namespace

QtWindowServices::QtWindowServices(QWidget& canvas, const OptionItems& items)
    : canvas_(canvas),
      items_(items),
      foreColor_(ToRgb(canvas.palette().color(QPalette::WindowText)))
{
    // The six colours of the scene and the text colour, and room to spare.
    pens_.reserve(8);
    labels_.reserve(kKeptLabels);
}

const QtWindowServices::Pens& QtWindowServices::PensOf(Rgb rgb)
{
    for (const Pens& pens : pens_) {
        if (pens.rgb == rgb) {
            return pens;
        }
    }
    const QColor colour(rgb.r, rgb.g, rgb.b);
    pens_.push_back({rgb, QBrush(colour), CosmeticPen(colour, Qt::SolidLine),
                     CosmeticPen(colour, Qt::DotLine), QPen(colour, 1.0)});
    return pens_.back();
}

QFont QtWindowServices::WindowFont()
{
    QFont font;
    QStringList families;
    for (const std::string_view family : WindowFontFamilies) {
        families.append(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    }
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(WindowFontPoints);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void QtWindowServices::BeginPaint(QPainter& painter)
{
    BeginPaint(painter, canvas_.rect(), canvas_.palette().color(QPalette::Window));
}

void QtWindowServices::BeginPaint(QPainter& painter, const QRect& area, const QColor& paper)
{
    painter_ = &painter;
    clearArea_ = area;
    clearColour_ = paper;
    // Device pixels per client pixel: above 1 on a high-density screen, or when
    // rendered into an image of a higher pixel ratio.
    ratio_ = painter.deviceTransform().m11();
    painter_->setRenderHint(QPainter::Antialiasing, false);
    if (ratio_ != 1.0) {
        // Smoothed glyph edges would blur the scaled picture; at 1:1 the text
        // keeps its usual rendering.
        QFont font = painter.font();
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
    }
}

void QtWindowServices::EndPaint()
{
    painter_ = nullptr;
}

void QtWindowServices::Cls()
{
    if (painter_ != nullptr) {
        painter_->fillRect(clearArea_, clearColour_);
    }
}

void QtWindowServices::SetForeColor(Rgb colour)
{
    foreColor_ = colour;
}

void QtWindowServices::SetDrawStyle(DrawStyle style)
{
    drawStyle_ = style;
}

void QtWindowServices::Line(float x1, float y1, float x2, float y2)
{
    Stroke(x1, y1, x2, y2, foreColor_);
}

void QtWindowServices::Line(float x1, float y1, float x2, float y2, Rgb colour)
{
    Stroke(x1, y1, x2, y2, colour);
}

void QtWindowServices::Stroke(float x1, float y1, float x2, float y2, Rgb colour)
{
    if (painter_ == nullptr) {
        return;
    }
    const Pens& pens = PensOf(colour);
    if (drawStyle_ == DrawStyle::Solid) {
        if (const auto pixels = StraightSegmentPixels(x1, y1, x2, y2, ratio_)) {
            // Device pixels, given in client pixels: the edges land on whole
            // device pixels, and the fill sets exactly the pixels between.
            painter_->fillRect(QRectF(pixels->x / ratio_, pixels->y / ratio_,
                                      pixels->width / ratio_, pixels->height / ratio_),
                               pens.fill);
            return;
        }
    }
    if (ratio_ != 1.0) {
        StrokeScaled(x1, y1, x2, y2, pens);
        return;
    }
    painter_->setPen(drawStyle_ == DrawStyle::Dotted ? pens.dotted : pens.solid);
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtWindowServices::StrokeScaled(float x1, float y1, float x2, float y2, const Pens& pens)
{
    // A pen one client pixel wide, so lines and dots grow with the scale; the
    // text, which scales from its corner, keeps its place.
    const PenStroke stroke = PenStrokeOf(x1, y1, x2, y2, drawStyle_);
    const QPointF from(stroke.fromX, stroke.fromY);
    if (stroke.point) {
        painter_->setPen(pens.scaledSolid);
        painter_->drawPoint(from);
        return;
    }
    QPen pen = pens.scaledSolid;
    if (stroke.dot > 0) {
        pen.setDashPattern({stroke.dot, 2 * stroke.dot});
        pen.setCapStyle(Qt::FlatCap);
    }
    painter_->setPen(pen);
    painter_->drawLine(from, QPointF(stroke.toX, stroke.toY));
}

void QtWindowServices::SetCurrentX(float x)
{
    textPos_.setX(x);
}

void QtWindowServices::SetCurrentY(float y)
{
    textPos_.setY(y);
}

const QStaticText& QtWindowServices::LabelOf(std::string_view utf8Text)
{
    for (const Label& label : labels_) {
        if (label.utf8 == utf8Text) {
            return label.text;
        }
    }
    QStaticText text(QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
    text.setTextFormat(Qt::PlainText);
    if (labels_.size() == kKeptLabels) {
        labels_.pop_back();
    }
    labels_.push_back({std::string(utf8Text), text});
    return labels_.back().text;
}

void QtWindowServices::Print(std::string_view utf8Text)
{
    if (painter_ == nullptr) {
        return;
    }
    painter_->setPen(PensOf(foreColor_).solid);
    // Placed by its top-left corner, as the text position is.
    painter_->drawStaticText(textPos_, LabelOf(utf8Text));
}

void QtWindowServices::SetMousePointer(MousePointer shape)
{
    pointer_ = shape;
    canvas_.setCursor(ToCursorShape(shape));
}

MousePointer QtWindowServices::GetMousePointer() const
{
    return pointer_;
}

QAction& QtWindowServices::ActionOf(MenuOption item) const
{
    return *items_[static_cast<std::size_t>(item)];
}

bool QtWindowServices::IsChecked(MenuOption item) const
{
    return ActionOf(item).isChecked();
}

void QtWindowServices::SetChecked(MenuOption item, bool checked)
{
    ActionOf(item).setChecked(checked);
}

}  // namespace optica
