#pragma once

#include <string>
#include <string_view>

#include "bench/scene_description.h"
#include "drawing/window_services.h"

namespace optica {

// The window services as an SVG picture on white paper, for printing: lines
// along rows and columns as the rectangles of pixels the screen sets, other
// lines as strokes one pixel wide, dotted ones one pixel in three, and the
// labels as text. The two options are given, as a menu's check marks are.
class SvgWindowServices final : public WindowServices {
public:
    SvgWindowServices(int width, int height, SceneOptions options);

    void Cls() override;
    void ClearBelow(float y) override;
    void SetForeColor(Rgb colour) override { fore_ = colour; }
    void SetDrawStyle(DrawStyle style) override { style_ = style; }
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void SetCurrentX(float x) override { textX_ = x; }
    void SetCurrentY(float y) override { textY_ = y; }
    void Print(std::string_view utf8Text) override;
    void SetMousePointer(MousePointer shape) override { pointer_ = shape; }
    MousePointer GetMousePointer() const override { return pointer_; }
    bool IsChecked(MenuOption item) const override;
    void SetChecked(MenuOption item, bool checked) override;

    // What was drawn since the last clear, as a whole document with a title
    // and a description for whoever reads it rather than sees it.
    std::string Document(std::string_view title, std::string_view description) const;

private:
    void Rectangle(float x, float y, float width, float height, Rgb colour);

    int width_;
    int height_;
    SceneOptions options_;
    std::string body_;
    Rgb fore_ = Black;
    DrawStyle style_ = DrawStyle::Solid;
    float textX_ = 0;
    float textY_ = 0;
    MousePointer pointer_ = MousePointer::Default;
};

}  // namespace optica
