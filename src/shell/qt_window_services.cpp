#include "shell/qt_window_services.h"

#include <QAction>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QString>
#include <QWidget>

namespace optica {

namespace {

QColor ToQColor(Rgb c)
{
    return {c.r, c.g, c.b};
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

}  // namespace

QtWindowServices::QtWindowServices(QWidget& canvas, QAction& trama, QAction& feixos)
    : canvas_(canvas),
      trama_(trama),
      feixos_(feixos),
      foreColor_(canvas.palette().color(QPalette::WindowText))
{
}

QFont QtWindowServices::WindowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void QtWindowServices::BeginPaint(QPainter& painter)
{
    painter_ = &painter;
    painter_->setRenderHint(QPainter::Antialiasing, false);
}

void QtWindowServices::EndPaint()
{
    painter_ = nullptr;
}

void QtWindowServices::Cls()
{
    if (painter_ != nullptr) {
        painter_->fillRect(canvas_.rect(), canvas_.palette().color(QPalette::Window));
    }
}

void QtWindowServices::SetForeColor(Rgb colour)
{
    foreColor_ = ToQColor(colour);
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
    Stroke(x1, y1, x2, y2, ToQColor(colour));
}

void QtWindowServices::Stroke(float x1, float y1, float x2, float y2, const QColor& colour)
{
    if (painter_ == nullptr) {
        return;
    }
    QPen pen(colour);
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setStyle(drawStyle_ == DrawStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    painter_->setPen(pen);
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtWindowServices::SetCurrentX(float x)
{
    textPos_.setX(x);
}

void QtWindowServices::SetCurrentY(float y)
{
    textPos_.setY(y);
}

void QtWindowServices::Print(std::string_view utf8Text)
{
    if (painter_ == nullptr) {
        return;
    }
    painter_->setPen(foreColor_);
    // drawText places the baseline; the text position is the top-left corner.
    const QFontMetricsF metrics(painter_->font());
    painter_->drawText(QPointF(textPos_.x(), textPos_.y() + metrics.ascent()),
                       QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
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
    return item == MenuOption::Trama ? trama_ : feixos_;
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
