#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QStaticText>
#include <array>
#include <string>
#include <vector>

#include "drawing/menu_options.h"
#include "drawing/window_services.h"

class QAction;
class QPainter;
class QWidget;

namespace optica {

// The window's check item of each option, in the order of MenuOption.
using OptionItems = std::array<QAction*, AllMenuOptions.size()>;

// The window services on a QWidget: drawing goes to the painter of the paint
// event in progress, the pointer shape to the widget, check marks to the menu.
class QtWindowServices final : public WindowServices {
public:
    QtWindowServices(QWidget& canvas, const OptionItems& items);

    // Drawing calls outside a BeginPaint/EndPaint pair are dropped. On the
    // widget, Cls blanks it in its background colour; on a picture, the
    // picture's area in the colour of its paper.
    void BeginPaint(QPainter& painter);
    void BeginPaint(QPainter& painter, const QRect& area, const QColor& paper);
    void EndPaint();

    void Cls() override;
    void ClearBelow(float y) override;
    void SetForeColor(Rgb colour) override;
    void SetDrawStyle(DrawStyle style) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void SetCurrentX(float x) override;
    void SetCurrentY(float y) override;
    void Print(std::string_view utf8Text) override;
    void SetMousePointer(MousePointer shape) override;
    MousePointer GetMousePointer() const override;
    bool IsChecked(MenuOption item) const override;
    void SetChecked(MenuOption item, bool checked) override;

    // The font every Print uses; the bench widget carries it, so its painters start with it.
    static QFont WindowFont();

private:
    // The pens of one colour, made on its first use and kept, so that a paint
    // neither builds a pen nor makes the painter compare a new one.
    struct Pens {
        Rgb rgb;
        QBrush fill;       // for the segments filled as rectangles
        QPen solid;        // 1:1: one pixel, the last one set
        QPen dotted;       // 1:1: one pixel in three
        QPen scaledSolid;  // above 1:1: one client pixel wide
    };
    const Pens& PensOf(Rgb colour);

    // Every text the scene prints is one of a few fixed labels; each is laid
    // out once and kept.
    struct Label {
        std::string utf8;
        QStaticText text;
    };
    const QStaticText& LabelOf(std::string_view utf8Text);

    // A text printed at a whole pixel on a part of the area that nothing has
    // touched since the clear is copied from a picture of it on the paper,
    // its inked pixels alone: glyph by glyph, the strip's numbers cost more
    // than the rest of the scene. Only a text printed paint after paint gets
    // a picture, so a drag that changes the numbers makes none.
    struct TextPicture {
        std::string utf8;
        Rgb rgb;
        QRgb paper = 0;
        QImage::Format format = QImage::Format_Invalid;
        QFont font;
        QRect ink;       // from the text position; empty for a text without ink
        QImage picture;  // null where the ink reached past the margin looked at
    };
    struct Printed {
        std::string utf8;
        Rgb rgb;
    };
    bool PrintFromPicture(std::string_view utf8Text);
    const TextPicture* PictureOf(std::string_view utf8Text);
    bool Untouched(const QRect& r) const;
    void Touch(const QRect& r);

    // A clear and the solid fills of one colour right after it (the grid, line
    // by line) are held back until something else is drawn: filled one row of
    // a column at a time they cost more than the clear, and they make the same
    // picture paint after paint. That picture is kept as bands of rows, each
    // the repeat of a few rows (the grid's are those of one square): filling a
    // band with its rows as a texture reads little and costs about a clear.
    struct Fill {
        QRect pixels;
        Rgb rgb;
        friend bool operator==(const Fill&, const Fill&) = default;
    };
    struct Band {
        QRect rows;
        QBrush tile;
    };
    struct Backdrop {
        QRect area;
        QRgb paper = 0;
        QImage::Format format = QImage::Format_Invalid;
        std::vector<Fill> fills;
        std::vector<Band> bands;     // none where the picture has too many
        std::vector<QRect> outside;  // the parts of the fills beyond the area
    };
    QImage::Format HoldableFormat() const;
    void Release();
    void DrawHeld();
    void KeepBackdrop(QImage::Format format);

    void Stroke(float x1, float y1, float x2, float y2, Rgb colour);
    void StrokeScaled(float x1, float y1, float x2, float y2, const Pens& pens);
    QAction& ActionOf(MenuOption item) const;

    QWidget& canvas_;
    OptionItems items_;
    QPainter* painter_ = nullptr;
    QRect clearArea_;
    QColor clearColour_;
    double ratio_ = 1;  // device pixels per client pixel in the paint under way
    Rgb foreColor_;
    std::vector<Pens> pens_;
    std::vector<Label> labels_;
    bool holding_ = false;  // a clear held back, and held_ after it
    std::vector<Fill> held_;
    Backdrop backdrop_;
    // Since the clear in the paint under way, in a format a picture can be
    // copied to (none otherwise): what has been drawn, as boxes and as
    // slanted segments.
    QImage::Format plainFormat_ = QImage::Format_Invalid;
    bool Plain() const { return plainFormat_ != QImage::Format_Invalid; }
    std::vector<QRect> touched_;
    std::vector<QLineF> touchedLines_;
    std::vector<TextPicture> textPictures_;
    std::size_t nextTextPicture_ = 0;
    std::vector<Printed> printedBefore_;  // in the paint before this one
    std::vector<Printed> printedNow_;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    QPointF textPos_;
    MousePointer pointer_ = MousePointer::Default;
};

}  // namespace optica
