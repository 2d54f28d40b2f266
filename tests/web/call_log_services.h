#pragma once

#include <cstdio>

#include "drawing/window_services.h"

namespace optica::test {

// Window services that write every call, and what each query answered, as one
// line of text. Coordinates are written as the bits of their float, so two
// logs agree only when every value agrees exactly.
class CallLogServices final : public WindowServices {
public:
    explicit CallLogServices(std::FILE* out) : out_(out) {}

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

private:
    std::FILE* out_;
    MousePointer pointer_ = MousePointer::Default;
    bool checked_[6] = {false, true, false, false, false, false};
};

}  // namespace optica::test
