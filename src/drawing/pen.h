#pragma once

#include <string_view>

#include "drawing/window_services.h"

namespace optica {

// The window takes single-precision coordinates; the bench computes in double.

inline void LineTo(WindowServices& w, double x1, double y1, double x2, double y2)
{
    w.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
           static_cast<float>(y2));
}

inline void LineTo(WindowServices& w, double x1, double y1, double x2, double y2, Rgb colour)
{
    w.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
           static_cast<float>(y2), colour);
}

// Text with its top-left corner at (x, y).
inline void PrintAt(WindowServices& w, double x, double y, std::string_view text)
{
    w.SetCurrentX(static_cast<float>(x));
    w.SetCurrentY(static_cast<float>(y));
    w.Print(text);
}

}  // namespace optica
