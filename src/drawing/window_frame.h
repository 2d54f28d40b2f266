#pragma once

#include <array>
#include <string>
#include <string_view>

#include "drawing/window_services.h"

namespace optica {

// What every shell's window shows besides the bench's drawing, named once for
// the desktop, the page (which takes them at build time) and the pictures:
// the caption, the labels' font and the mark of the part that has the focus.
inline constexpr std::string_view ProgramName = "Òptica geomètrica";
inline constexpr std::string_view Caption = "Òptica geomètrica - Lent convergent";
static_assert(Caption.starts_with(ProgramName));

// The labels' font: the first of these families that the machine has, bold,
// 8.25 points, which is 11 pixels on a screen at 100 % (96 pixels an inch).
inline constexpr std::array<std::string_view, 2> WindowFontFamilies = {"MS Sans Serif",
                                                                       "Microsoft Sans Serif"};
// Where neither is installed: what the desktop's sans-serif hint finds on
// Debian, named for the page and the SVG picture, which have no such hint.
inline constexpr std::string_view WindowFontFallback = "DejaVu Sans";
inline constexpr double WindowFontPoints = 8.25;
inline constexpr int WindowFontPixels = 11;
static_assert(WindowFontPoints * 96 / 72 == WindowFontPixels);

// The families for a style sheet, each in `quote`, then the generic family.
std::string WindowFontFamilyList(char quote);

// A frame of this colour and width inside the box of the part that has the
// keyboard's focus, on the desktop and on the page alike.
inline constexpr Rgb FocusMarkColour{0xc8, 0x00, 0x6e};
inline constexpr int FocusMarkWidth = 3;

}  // namespace optica
