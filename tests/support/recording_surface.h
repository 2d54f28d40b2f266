#pragma once

#include <string>
#include <vector>

#include "bench/scene_facts.h"
#include "drawing/window_services.h"

namespace optica::test {

// Window services that keep every call, in order, for tests to compare.
class RecordingSurface final : public WindowServices {
public:
    enum class Op {
        Cls,
        ClearBelow,
        ForeColor,
        DrawStyle,
        Line,
        CurrentX,
        CurrentY,
        Print,
        Pointer,
        Check
    };

    struct Call {
        Op op;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line; x1 also holds CurrentX/CurrentY
        Rgb colour{};                          // ForeColor, or an explicit Line colour
        bool explicitColour = false;           // Line drawn with a colour of its own
        DrawStyle style = DrawStyle::Solid;    // DrawStyle
        std::string text{};                    // Print
        MousePointer pointer = MousePointer::Default;
        MenuOption item = MenuOption::Trama;
        bool checked = false;
    };

    // A segment as it lands on the screen: the colour and style in force.
    struct Segment {
        float x1, y1, x2, y2;
        Rgb colour;
        DrawStyle style;
        bool explicitColour;
    };

    // A text as it lands on the screen.
    struct Text {
        float x, y;
        Rgb colour;
        std::string text;
    };

    explicit RecordingSurface(bool trama = false, bool feixos = true);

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

    const std::vector<Call>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    // One line per call, e.g. "fore black", "line 0,175 1300,175",
    // "line 100,125 300,125 green" (explicit colour), "x 400", "print Focus".
    std::vector<std::string> Log() const;
    static std::string Describe(const Call& call);

    // Replays the calls and gives what was drawn, with the pen state in force.
    std::vector<Segment> Segments() const;
    std::vector<Text> Texts() const;

    // Number of Cls calls: each DrawBench run starts with exactly one.
    int Redraws() const;

    DrawStyle drawStyle() const { return style_; }
    Rgb foreColor() const { return fore_; }

private:
    std::vector<Call> calls_;
    Rgb fore_{};
    DrawStyle style_ = DrawStyle::Solid;
    MousePointer pointer_ = MousePointer::Default;
    SceneOptions options_;
};

// "grey", "black", "blue", "green", "red", "brown", or "rgb(r,g,b)".
std::string ColourName(Rgb c);

}  // namespace optica::test
