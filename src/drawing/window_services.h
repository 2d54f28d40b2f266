#pragma once

#include <cstdint>
#include <string_view>

namespace optica {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb Grey{128, 128, 128};
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Blue{0, 0, 128};
inline constexpr Rgb Green{0, 128, 0};
inline constexpr Rgb Red{128, 0, 0};
inline constexpr Rgb Brown{128, 128, 0};
// The prediction's marker, in a colour of its own among the layers.
inline constexpr Rgb Purple{160, 0, 160};

enum class DrawStyle : int { Solid = 0, Dotted = 2 };

// Values of the window's pointer shape.
enum class MousePointer : int { Default = 0, SizeNS = 7, SizeWE = 9 };

// The menu's check items: "Opcions" first, then the lesson's tools.
enum class MenuOption { Trama, Feixos, Mesures, TercerRaig, Punts2F, Prediccio };

// What the drawing and the pointer handling need from the window. Coordinates
// are client-area pixels.
class WindowServices {
public:
    virtual ~WindowServices() = default;

    // Blanks the whole client area in the window's background colour.
    virtual void Cls() = 0;
    // Blanks the client area from row y down, the same way: the strip of
    // numbers below the bench covers what the bench's layers drew past its
    // lower edge, which the window's edge cut off before the strip was there.
    virtual void ClearBelow(float y) = 0;
    // Colour of later Line calls without a colour of their own, and of Print.
    virtual void SetForeColor(Rgb colour) = 0;
    virtual void SetDrawStyle(DrawStyle style) = 0;
    // Segment in the current fore colour and draw style.
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    // Segment in the given colour; the fore colour is neither used nor changed.
    virtual void Line(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    virtual void SetCurrentX(float x) = 0;
    virtual void SetCurrentY(float y) = 0;
    // Text with its top-left corner at the text position, in the fore colour.
    virtual void Print(std::string_view utf8Text) = 0;

    virtual void SetMousePointer(MousePointer shape) = 0;
    // The value last set.
    virtual MousePointer GetMousePointer() const = 0;

    virtual bool IsChecked(MenuOption item) const = 0;
    virtual void SetChecked(MenuOption item, bool checked) = 0;
};

}  // namespace optica
