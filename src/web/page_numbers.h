#pragma once

// The numbers that the page's script (site/app.js) and the program pass each
// other for the menu's items and the pointer's shape, named once on this side.

#include "drawing/window_services.h"

namespace optica {

// The "Opcions" items with a check mark, as the script numbers them.
inline constexpr int TramaItem = 0;
inline constexpr int FeixosItem = 1;

constexpr int MenuItemNumber(MenuOption item)
{
    return item == MenuOption::Trama ? TramaItem : FeixosItem;
}

constexpr MenuOption MenuOptionOf(int number)
{
    return number == TramaItem ? MenuOption::Trama : MenuOption::Feixos;
}

// The script's cursor table is keyed by the desktop's pointer numbers:
// MousePointer's own values (0 default, 7 up-down arrow, 9 left-right arrow).
constexpr int CursorNumber(MousePointer shape)
{
    return static_cast<int>(shape);
}

}  // namespace optica
