/*
 * Joins the preferred families and then the fallback, so that a style sheet tries them in that
 * order.
 */
#include "drawing/window_frame.h"

namespace optica {

std::string WindowFontFamilyList(char quote)
{
    std::string list;
    for (const std::string_view family : WindowFontFamilies) {
        list += quote + std::string(family) + quote + ", ";
    }
    return list + quote + std::string(WindowFontFallback) + quote + ", sans-serif";
}

}  // namespace optica
