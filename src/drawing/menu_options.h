#pragma once

#include <array>

#include "bench/scene_facts.h"
#include "drawing/window_services.h"

namespace optica {

// Every check item, in the menu's order.
inline constexpr std::array<MenuOption, 6> AllMenuOptions = {
    MenuOption::Trama,      MenuOption::Feixos,  MenuOption::Mesures,
    MenuOption::TercerRaig, MenuOption::Punts2F, MenuOption::Prediccio};

// The mark of one item in a set of options, for window services that keep
// their marks as the options the scene carries.
constexpr bool& MarkOf(SceneOptions& options, MenuOption item)
{
    switch (item) {
    case MenuOption::Trama: return options.trama;
    case MenuOption::Feixos: return options.feixos;
    case MenuOption::Mesures: return options.mesures;
    case MenuOption::TercerRaig: return options.tercerRaig;
    case MenuOption::Punts2F: return options.punts2f;
    case MenuOption::Prediccio: break;
    }
    return options.prediccio;
}

constexpr bool MarkOf(const SceneOptions& options, MenuOption item)
{
    SceneOptions copy = options;
    return MarkOf(copy, item);
}

}  // namespace optica
