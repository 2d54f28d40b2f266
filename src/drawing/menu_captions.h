#pragma once

#include <string_view>

#include "drawing/window_services.h"

namespace optica {

// The menus' words, as every shell shows them: '&' stands before the access
// key, which a shell underlines (and drops where it has none). An item that
// opens a dialog on the desktop gets its "…" there.
inline constexpr std::string_view OpcionsCaption = "&Opcions";
inline constexpr std::string_view SortirCaption = "&Sortir";
inline constexpr std::string_view EinesCaption = "E&ines";
inline constexpr std::string_view ComprovaCaption = "&Comprova";
inline constexpr std::string_view EscenaCaption = "&Escena";
inline constexpr std::string_view CopiaCaption = "&Copia l'enllaç";
inline constexpr std::string_view DesaCaption = "&Desa la imatge";
inline constexpr std::string_view DesaVectorialCaption = "Desa la imatge &vectorial";
inline constexpr std::string_view PantallaCaption = "&Pantalla completa";

// The check item of each option: the first two in "Opcions", the others in "Eines".
constexpr std::string_view CaptionOf(MenuOption item)
{
    switch (item) {
    case MenuOption::Trama: return "&Trama";
    case MenuOption::Feixos: return "&Feixos de llum";
    case MenuOption::Mesures: return "&Mesures";
    case MenuOption::TercerRaig: return "&Tercer raig";
    case MenuOption::Punts2F: return "Punts 2&F";
    case MenuOption::Prediccio: break;
    }
    return "&Predicció";
}

}  // namespace optica
