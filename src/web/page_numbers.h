#pragma once

// The numbers that the page's scripts (site/*.js) and the program pass each
// other for the menu's items, the handles, the keys on them, the pointer's
// kind and the pointer's shape, named once on this side: the build writes
// them into the scripts' constants (page_constants_main.cpp).

#include <array>
#include <cstddef>
#include <optional>

#include "drawing/window_services.h"
#include "interaction/handle_slider.h"
#include "interaction/key_step.h"
#include "interaction/pointer_kind.h"

namespace optica {

// The items with a check mark, "Opcions" then "Eines", as the script numbers
// them.
inline constexpr int TramaItem = 0;
inline constexpr int FeixosItem = 1;
inline constexpr int MesuresItem = 2;
inline constexpr int TercerRaigItem = 3;
inline constexpr int Punts2FItem = 4;
inline constexpr int PrediccioItem = 5;

constexpr int MenuItemNumber(MenuOption item)
{
    switch (item) {
    case MenuOption::Trama: return TramaItem;
    case MenuOption::Feixos: return FeixosItem;
    case MenuOption::Mesures: return MesuresItem;
    case MenuOption::TercerRaig: return TercerRaigItem;
    case MenuOption::Punts2F: return Punts2FItem;
    case MenuOption::Prediccio: break;
    }
    return PrediccioItem;
}

// No item for any other number: a script out of step with the program must
// not toggle an item it did not name.
constexpr std::optional<MenuOption> MenuOptionOf(int number)
{
    switch (number) {
    case TramaItem: return MenuOption::Trama;
    case FeixosItem: return MenuOption::Feixos;
    case MesuresItem: return MenuOption::Mesures;
    case TercerRaigItem: return MenuOption::TercerRaig;
    case Punts2FItem: return MenuOption::Punts2F;
    case PrediccioItem: return MenuOption::Prediccio;
    default: return std::nullopt;
    }
}

// The keys on a handle's slider, numbered by their place here: SliderKey's
// order. No key for any other number.
inline constexpr std::array<SliderKey, 8> PageSliderKeys{
    SliderKey::Left,   SliderKey::Right,    SliderKey::Up,   SliderKey::Down,
    SliderKey::PageUp, SliderKey::PageDown, SliderKey::Home, SliderKey::End};

constexpr std::optional<SliderKey> SliderKeyOf(int number)
{
    if (number < 0 || number >= static_cast<int>(PageSliderKeys.size())) {
        return std::nullopt;
    }
    return PageSliderKeys[static_cast<std::size_t>(number)];
}

// The handles by their place in HandleOrder, the page's order. No handle for
// any other number.
constexpr std::optional<Handle> HandleByNumber(int number)
{
    if (number < 0 || number >= static_cast<int>(HandleOrder.size())) {
        return std::nullopt;
    }
    return HandleOrder[static_cast<std::size_t>(number)];
}

// The pointer's kind, as the page numbers it. Any other number is a
// mouse, as is a pointer type the script does not know.
inline constexpr int MouseKind = 0;
inline constexpr int PenKind = 1;
inline constexpr int TouchKind = 2;

constexpr PointerKind PointerKindOf(int number)
{
    switch (number) {
    case PenKind: return PointerKind::Pen;
    case TouchKind: return PointerKind::Touch;
    default: return PointerKind::Mouse;
    }
}

// The pointer's shape by MousePointer's own values, as the desktop numbers it.
constexpr int CursorNumber(MousePointer shape)
{
    return static_cast<int>(shape);
}

}  // namespace optica
