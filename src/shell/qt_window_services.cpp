#include "shell/qt_window_services.h"

#include <QAction>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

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

// Held fills worth a kept picture: their rows, against the area's. The grid
// fills more than twenty of its columns; the axis and ticks alone, a few rows.
constexpr int kColumnsWorthAPicture = 8;
// A band repeats at most this many rows, and a picture needing more bands
// than this is drawn fill by fill after all.
constexpr int kLongestRepeat = 32;
constexpr std::size_t kMostBands = 12;
constexpr int kRowsAtOnce = 64;

bool SameRow(const QImage& picture, int a, int b)
{
    const auto bytes = static_cast<std::size_t>(picture.width()) * 4;
    return std::memcmp(picture.constScanLine(a), picture.constScanLine(b), bytes) == 0;
}

// Rows [first, end) of a picture that repeat its rows [first, first + repeat).
struct Rows {
    int first;
    int end;
    int repeat;
};

// The picture's rows as the fewest bands a greedy look finds, each as long as
// it can be.
std::vector<Rows> BandsOf(const QImage& picture)
{
    std::vector<Rows> bands;
    const int height = picture.height();
    for (int y = 0; y < height;) {
        Rows best{y, y + 1, 1};
        for (int repeat = 1; repeat <= kLongestRepeat && y + repeat <= height; ++repeat) {
            int end = y + repeat;
            while (end < height && SameRow(picture, end, end - repeat)) {
                ++end;
            }
            if (end > best.end) {
                best = {y, end, repeat};
            }
        }
        bands.push_back(best);
        if (bands.size() > kMostBands) {
            return {};
        }
        y = best.end;
    }
    return bands;
}

// Pixels around a text's box that a picture of it looks at for ink.
constexpr int kInkMargin = 8;
// Room for every text of a scene with every tool on, twice over, so that no
// picture a paint uses is pushed out by another of the same paint.
constexpr std::size_t kKeptTextPictures = 32;
// Beyond this a coordinate is far off every area; boxes are clamped to it.
constexpr double kFar = 1e6;

double Near(double v)
{
    return std::clamp(v, -kFar, kFar);
}

// Whether the segment comes within `box` (a NaN end: as if it did).
bool Meets(const QLineF& line, const QRectF& box)
{
    const double x = line.x1();
    const double y = line.y1();
    const double dx = line.x2() - x;
    const double dy = line.y2() - y;
    if (std::isnan(dx) || std::isnan(dy)) {
        return true;
    }
    double from = 0;
    double to = 1;
    // The part of the segment on the inner side of each edge of the box.
    const auto clip = [&](double p, double q) {
        if (p == 0) {
            return q >= 0;
        }
        const double t = q / p;
        if (p < 0) {
            from = std::max(from, t);
        } else {
            to = std::min(to, t);
        }
        return from <= to;
    };
    return clip(-dx, x - box.left()) && clip(dx, box.right() - x) && clip(-dy, y - box.top()) &&
           clip(dy, box.bottom() - y);
}

// Parts of `r` outside `area`: above it, below it, and beside it in its rows.
void AddOutside(const QRect& r, const QRect& area, std::vector<QRect>& parts)
{
    if (!r.intersects(area)) {
        parts.push_back(r);
        return;
    }
    const int top = std::max(r.top(), area.top());
    const int bottom = std::min(r.bottom(), area.bottom());
    if (r.top() < area.top()) {
        parts.emplace_back(QPoint(r.left(), r.top()), QPoint(r.right(), area.top() - 1));
    }
    if (r.bottom() > area.bottom()) {
        parts.emplace_back(QPoint(r.left(), area.bottom() + 1), QPoint(r.right(), r.bottom()));
    }
    if (r.left() < area.left()) {
        parts.emplace_back(QPoint(r.left(), top), QPoint(area.left() - 1, bottom));
    }
    if (r.right() > area.right()) {
        parts.emplace_back(QPoint(area.right() + 1, top), QPoint(r.right(), bottom));
    }
}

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
    holding_ = false;
    plainFormat_ = QImage::Format_Invalid;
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
    Release();
    painter_ = nullptr;
}

void QtWindowServices::Cls()
{
    if (painter_ == nullptr) {
        return;
    }
    Release();
    plainFormat_ = HoldableFormat();
    touched_.clear();
    touchedLines_.clear();
    if (Plain()) {
        // What the last paint with pictures printed, and what this one does.
        std::swap(printedBefore_, printedNow_);
        printedNow_.clear();
        holding_ = true;
        held_.clear();
        return;
    }
    painter_->fillRect(clearArea_, clearColour_);
}

void QtWindowServices::ClearBelow(float y)
{
    if (painter_ == nullptr) {
        return;
    }
    Release();
    // What was drawn there is still noted as drawn: a text over it is then
    // printed glyph by glyph, never wrong, rather than copied.
    painter_->fillRect(QRectF(clearArea_.left(), y, clearArea_.width(),
                              clearArea_.bottom() + 1 - static_cast<qreal>(y)),
                       clearColour_);
}

// The format of the image under the painter where a copy of a picture in that
// format sets exactly the pixels the clear and fills would: one client pixel a
// device pixel, at whole pixels, opaque, painted over; otherwise none.
QImage::Format QtWindowServices::HoldableFormat() const
{
    const QTransform& t = painter_->deviceTransform();
    QPaintEngine* engine = painter_->paintEngine();
    if (ratio_ != 1.0 || t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) ||
        t.dy() != std::floor(t.dy()) || clearColour_.alpha() != 255 || painter_->opacity() != 1.0 ||
        painter_->compositionMode() != QPainter::CompositionMode_SourceOver || engine == nullptr ||
        engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr ||
        engine->paintDevice()->devType() != QInternal::Image) {
        return QImage::Format_Invalid;
    }
    const QImage::Format format = static_cast<const QImage*>(engine->paintDevice())->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        return QImage::Format_Invalid;
    }
    return format;
}

// Draws what is held: from the kept picture when it is that of the same
// clear and fills, or else fill by fill as they came.
void QtWindowServices::Release()
{
    if (!holding_) {
        return;
    }
    holding_ = false;
    const QImage::Format format = HoldableFormat();
    const Backdrop& b = backdrop_;
    if (b.area != clearArea_ || b.paper != clearColour_.rgba() || b.format != format ||
        b.fills != held_) {
        int rows = 0;
        for (const Fill& f : held_) {
            rows += f.pixels.height();
        }
        if (rows < kColumnsWorthAPicture * clearArea_.height()) {
            DrawHeld();
            return;
        }
        KeepBackdrop(format);
    }
    if (b.bands.empty()) {
        DrawHeld();
        return;
    }
    for (const Band& band : b.bands) {
        painter_->fillRect(band.rows, band.tile);
    }
    if (!b.outside.empty()) {
        const QBrush& fill = PensOf(held_.front().rgb).fill;
        for (const QRect& part : b.outside) {
            painter_->fillRect(QRectF(part), fill);
        }
    }
}

void QtWindowServices::DrawHeld()
{
    painter_->fillRect(clearArea_, clearColour_);
    for (const Fill& f : held_) {
        painter_->fillRect(QRectF(f.pixels), PensOf(f.rgb).fill);
    }
}

void QtWindowServices::KeepBackdrop(QImage::Format format)
{
    Backdrop& b = backdrop_;
    b.area = clearArea_;
    b.paper = clearColour_.rgba();
    b.format = format;
    b.fills = held_;
    b.bands.clear();
    b.outside.clear();
    QImage picture(clearArea_.size(), format);
    {
        QPainter painter(&picture);
        painter.translate(-clearArea_.topLeft());
        QPainter* const shown = std::exchange(painter_, &painter);
        DrawHeld();
        painter_ = shown;
    }
    for (const Rows& rows : BandsOf(picture)) {
        QBrush tile(picture.copy(0, rows.first, picture.width(), rows.repeat));
        tile.setTransform(QTransform::fromTranslate(clearArea_.x(), clearArea_.y() + rows.first));
        // Qt shares a textured fill of more rows among its threads, whose
        // hand-over costs more than the fill.
        for (int y = rows.first; y < rows.end; y += kRowsAtOnce) {
            b.bands.push_back({QRect(clearArea_.x(), clearArea_.y() + y, clearArea_.width(),
                                     std::min(kRowsAtOnce, rows.end - y)),
                               tile});
        }
    }
    for (const Fill& f : held_) {
        AddOutside(f.pixels, clearArea_, b.outside);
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
            const QRect filled(pixels->x, pixels->y, pixels->width, pixels->height);
            Touch(filled);
            if (holding_ && (held_.empty() || held_.front().rgb == colour)) {
                held_.push_back({filled, colour});
                return;
            }
            Release();
            // Device pixels, given in client pixels: the edges land on whole
            // device pixels, and the fill sets exactly the pixels between.
            painter_->fillRect(QRectF(pixels->x / ratio_, pixels->y / ratio_,
                                      pixels->width / ratio_, pixels->height / ratio_),
                               pens.fill);
            return;
        }
    }
    Release();
    if (ratio_ != 1.0) {
        StrokeScaled(x1, y1, x2, y2, pens);
        return;
    }
    if (Plain()) {
        touchedLines_.emplace_back(x1, y1, x2, y2);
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
    Release();
    if (PrintFromPicture(utf8Text)) {
        return;
    }
    painter_->setPen(PensOf(foreColor_).solid);
    // Placed by its top-left corner, as the text position is.
    const QStaticText& text = LabelOf(utf8Text);
    painter_->drawStaticText(textPos_, text);
    if (Plain()) {
        const QPointF corner(Near(textPos_.x()), Near(textPos_.y()));
        Touch(QRectF(corner, text.size())
                  .adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin)
                  .toAlignedRect());
    }
}

bool QtWindowServices::PrintFromPicture(std::string_view utf8Text)
{
    const double x = textPos_.x();
    const double y = textPos_.y();
    if (!Plain() || x != std::floor(x) || y != std::floor(y) || std::abs(x) > kFar ||
        std::abs(y) > kFar) {
        return false;
    }
    const TextPicture* t = PictureOf(utf8Text);
    if (t == nullptr || t->picture.isNull()) {
        return false;
    }
    if (t->ink.isEmpty()) {
        return true;
    }
    const QRect ink = t->ink.translated(static_cast<int>(x), static_cast<int>(y));
    if (!clearArea_.contains(ink) || !Untouched(ink)) {
        return false;
    }
    painter_->drawImage(ink.topLeft(), t->picture);
    Touch(ink);
    return true;
}

const QtWindowServices::TextPicture* QtWindowServices::PictureOf(std::string_view utf8Text)
{
    const Rgb rgb = foreColor_;
    const QRgb paper = clearColour_.rgba();
    const QFont& font = painter_->font();
    for (const TextPicture& t : textPictures_) {
        if (t.utf8 == utf8Text && t.rgb == rgb && t.paper == paper && t.format == plainFormat_ &&
            t.font == font) {
            return &t;
        }
    }
    const bool before = std::ranges::any_of(
        printedBefore_, [&](const Printed& p) { return p.utf8 == utf8Text && p.rgb == rgb; });
    printedNow_.push_back({std::string(utf8Text), rgb});
    if (!before) {
        return nullptr;
    }
    TextPicture t{std::string(utf8Text), rgb, paper, plainFormat_, font, QRect(), QImage()};
    const QStaticText& text = LabelOf(utf8Text);
    const QSize box(static_cast<int>(std::ceil(text.size().width())) + 2 * kInkMargin,
                    static_cast<int>(std::ceil(text.size().height())) + 2 * kInkMargin);
    QImage scratch(box, plainFormat_);
    // The font takes its size in pixels from the resolution of what is painted on.
    const QPaintDevice& shown = *painter_->device();
    scratch.setDotsPerMeterX(qRound(shown.logicalDpiX() / 0.0254));
    scratch.setDotsPerMeterY(qRound(shown.logicalDpiY() / 0.0254));
    if (scratch.logicalDpiX() == shown.logicalDpiX() &&
        scratch.logicalDpiY() == shown.logicalDpiY()) {
        {
            QPainter painter(&scratch);
            painter.setRenderHints(painter_->renderHints());
            painter.fillRect(scratch.rect(), clearColour_);
            painter.setFont(font);
            painter.setPen(PensOf(rgb).solid);
            painter.drawStaticText(QPointF(kInkMargin, kInkMargin), text);
        }
        // The inked pixels' box; none may lie on the scratch's edge, which
        // would mean the ink went further.
        const auto paperPixel = reinterpret_cast<const QRgb*>(scratch.constScanLine(0))[0];
        QRect ink;
        for (int row = 0; row < scratch.height(); ++row) {
            const auto* pixels = reinterpret_cast<const QRgb*>(scratch.constScanLine(row));
            for (int col = 0; col < scratch.width(); ++col) {
                if (pixels[col] != paperPixel) {
                    ink |= QRect(col, row, 1, 1);
                }
            }
        }
        if (ink.isEmpty() || scratch.rect().adjusted(1, 1, -1, -1).contains(ink)) {
            t.ink = ink.translated(-kInkMargin, -kInkMargin);
            t.picture = ink.isEmpty() ? QImage(1, 1, plainFormat_) : scratch.copy(ink);
        }
    }
    if (textPictures_.size() < kKeptTextPictures) {
        textPictures_.push_back(std::move(t));
        return &textPictures_.back();
    }
    TextPicture& replaced = textPictures_[nextTextPicture_];
    nextTextPicture_ = (nextTextPicture_ + 1) % kKeptTextPictures;
    replaced = std::move(t);
    return &replaced;
}

bool QtWindowServices::Untouched(const QRect& r) const
{
    for (const QRect& t : touched_) {
        if (t.intersects(r)) {
            return false;
        }
    }
    // A one-pixel line sets pixels up to a pixel off its course.
    const QRectF near = QRectF(r).adjusted(-2, -2, 2, 2);
    return std::ranges::none_of(touchedLines_,
                                [&](const QLineF& line) { return Meets(line, near); });
}

void QtWindowServices::Touch(const QRect& r)
{
    if (Plain()) {
        touched_.push_back(r);
    }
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
