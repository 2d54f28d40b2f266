#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <memory>
#include <string>

#include "shell/form1.h"

namespace optica::test {

// Colour names as QColor::name() gives them.
inline const std::string kBlack = "#000000";
inline const std::string kGrey = "#808080";
inline const std::string kBlue = "#000080";
inline const std::string kGreen = "#008000";
inline const std::string kRed = "#800000";
inline const std::string kBrown = "#808000";

// The program's window, shown and exposed, with the bench at its start-up values.
class ShownWindow {
public:
    ShownWindow();
    ~ShownWindow();

    Form1& form() { return *form_; }
    BenchState& bench() { return form_->bench(); }

    // A fresh rendering of the client area, as the screen would show it.
    QImage Grab();
    // A fresh rendering of the client area at `ratio` device pixels per client
    // pixel, as a screen of that density would show it.
    QImage Render(qreal ratio);
    // Paints the client area again over `image`, keeping what is already there
    // wherever the redraw leaves it alone.
    void RenderOver(QImage& image);

    // The client area's background colour.
    std::string Background();

private:
    std::unique_ptr<Form1> form_;
};

// The colour at (x, y), as "#rrggbb".
std::string At(const QImage& image, int x, int y);

// Pixels of exactly `colour` inside `box`.
int Count(const QImage& image, const QRect& box, const std::string& colour);

// Pixels that differ from `background` inside `box`.
int CountNot(const QImage& image, const QRect& box, const std::string& background);

// The smallest rectangle around the pixels of `colour` inside `box`; empty when
// there are none.
QRect Extent(const QImage& image, const QRect& box, const std::string& colour);

// True when a pixel of `colour` lies within `radius` of (x, y).
bool Near(const QImage& image, int x, int y, const std::string& colour, int radius = 1);

}  // namespace optica::test
