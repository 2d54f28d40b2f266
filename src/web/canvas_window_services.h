#pragma once

#include "drawing/window_services.h"

namespace optica {

// The window services on the page: each call goes straight to the page's
// view (site/view.js), which draws on the canvas at once, so that a redraw
// made while handling an event is on screen at the next frame. The menu's check
// marks are the menu items' own state on the page.
class CanvasWindowServices final : public WindowServices {
public:
    void Cls() override;
    void ClearBelow(float y) override;
    void SetForeColor(Rgb colour) override { fore_ = colour; }
    void SetDrawStyle(DrawStyle style) override { style_ = style; }
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void SetCurrentX(float x) override { textX_ = x; }
    void SetCurrentY(float y) override { textY_ = y; }
    void Print(std::string_view utf8Text) override;
    void SetMousePointer(MousePointer shape) override;
    MousePointer GetMousePointer() const override { return pointer_; }
    bool IsChecked(MenuOption item) const override;
    void SetChecked(MenuOption item, bool checked) override;

private:
    Rgb fore_ = Black;
    DrawStyle style_ = DrawStyle::Solid;
    float textX_ = 0;
    float textY_ = 0;
    MousePointer pointer_ = MousePointer::Default;
    double ratio_ = 1;  // device pixels per client pixel in the redraw under way
};

}  // namespace optica
