// optica_page_constants DIR: writes what the page, its style and its scripts
// take from the program's own definitions, run by the build before the site
// is assembled, so that a change in the core reaches the page too:
//   DIR/constants.js     an ES module of the scripts' constants
//   DIR/constants.css    the style's custom properties
//   DIR/constants.cmake  the values that the page's HTML and manifest hold
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/client_area.h"
#include "bench/scene_link.h"
#include "drawing/draw_picture.h"
#include "drawing/menu_options.h"
#include "drawing/window_frame.h"
#include "drawing/window_services.h"
#include "interaction/key_step.h"
#include "web/page_numbers.h"

namespace {

using optica::Rgb;

// The page's paper around the bench and behind its menu: the desktop's
// window colour, which the page has no palette to ask for.
constexpr Rgb kPageBackground{0xef, 0xef, 0xef};

// The keys on a slider as the browser names them (KeyboardEvent.key).
std::string_view KeyName(optica::SliderKey key)
{
    using optica::SliderKey;
    switch (key) {
    case SliderKey::Left: return "ArrowLeft";
    case SliderKey::Right: return "ArrowRight";
    case SliderKey::Up: return "ArrowUp";
    case SliderKey::Down: return "ArrowDown";
    case SliderKey::PageUp: return "PageUp";
    case SliderKey::PageDown: return "PageDown";
    case SliderKey::Home: return "Home";
    case SliderKey::End: return "End";
    }
    return "";
}

// The check items as the page's markup names them (index.html); an item that
// the page does not have yet is off and stays off.
std::string_view ItemId(optica::MenuOption item)
{
    using optica::MenuOption;
    switch (item) {
    case MenuOption::Trama: return "mnuTrama";
    case MenuOption::Feixos: return "mnuFeixos";
    case MenuOption::Mesures: return "mnuMesures";
    case MenuOption::TercerRaig: return "mnuTercerRaig";
    case MenuOption::Punts2F: return "mnuPunts2F";
    case MenuOption::Prediccio: return "mnuPrediccio";
    }
    return "";
}

// The pointer's shapes as a style names them.
std::string_view CursorName(optica::MousePointer shape)
{
    using optica::MousePointer;
    switch (shape) {
    case MousePointer::Default: return "default";
    case MousePointer::SizeNS: return "ns-resize";
    case MousePointer::SizeWE: return "ew-resize";
    }
    return "default";
}

std::string Hex(Rgb c)
{
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", c.r, c.g, c.b);
    return text.data();
}

// A string as JavaScript writes it (JSON's rules, which it shares).
std::string JsString(std::string_view s)
{
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\u%04x", c);
            out += escape.data();
        } else {
            out += c;
        }
    }
    return out + '"';
}

// A string as a CMake script's quoted argument.
std::string CMakeString(std::string_view s)
{
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\' || c == '$' || c == ';') {
            out += '\\';
        }
        out += c;
    }
    return out + '"';
}

template <typename Pairs>
std::string JsObject(const Pairs& pairs)
{
    std::string out = "{";
    for (const auto& [key, value] : pairs) {
        out += (out.size() > 1 ? ", " : "") + JsString(key) + ": " + value;
    }
    return out + "}";
}

std::string Script()
{
    using namespace optica;
    std::vector<std::pair<std::string, std::string>> keys;
    keys.reserve(PageSliderKeys.size());
    for (std::size_t i = 0; i < PageSliderKeys.size(); ++i) {
        keys.emplace_back(KeyName(PageSliderKeys[i]), std::to_string(i));
    }
    std::vector<std::pair<std::string, std::string>> items;
    items.reserve(AllMenuOptions.size());
    for (const MenuOption item : AllMenuOptions) {
        items.emplace_back(ItemId(item), std::to_string(MenuItemNumber(item)));
    }
    std::vector<std::pair<std::string, std::string>> cursors;
    for (const MousePointer shape :
         {MousePointer::Default, MousePointer::SizeNS, MousePointer::SizeWE}) {
        cursors.emplace_back(std::to_string(CursorNumber(shape)), JsString(CursorName(shape)));
    }
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {"mouse", std::to_string(MouseKind)},
        {"pen", std::to_string(PenKind)},
        {"touch", std::to_string(TouchKind)}};
    const std::string font =
        "bold " + std::to_string(WindowFontPixels) + "px " + WindowFontFamilyList('"');
    const int background = (kPageBackground.r << 16) | (kPageBackground.g << 8) | kPageBackground.b;

    std::string js =
        "// Written by the build (optica_page_constants) from the program's own\n"
        "// definitions: change them there.\n";
    const auto add = [&js](std::string_view name, const std::string& value) {
        js += "export const " + std::string(name) + " = " + value + ";\n";
    };
    add("PROGRAM_NAME", JsString(ProgramName));
    add("CAPTION", JsString(Caption));
    add("CLIENT_WIDTH", std::to_string(ClientWidth));
    add("CLIENT_HEIGHT", std::to_string(ClientHeight));
    add("PAGE_BACKGROUND", std::to_string(background));
    add("WINDOW_FONT", JsString(font));
    add("WINDOW_FONT_PIXELS", std::to_string(WindowFontPixels));
    add("PICTURE_RATIO", std::to_string(PictureRatio));
    add("UNLINKABLE_SCENE", JsString(UnlinkableSceneText()));
    add("STRIP_HEIGHT", std::to_string(StripHeight));
    add("CHECK_ITEMS", JsObject(items));
    add("HANDLE_COUNT", std::to_string(HandleOrder.size()));
    add("SLIDER_KEYS", JsObject(keys));
    add("POINTER_KINDS", JsObject(kinds));
    add("CURSORS", JsObject(cursors));
    return js;
}

std::string Style()
{
    using namespace optica;
    return "/* Written by the build (optica_page_constants) from the program's own\n"
           "   definitions: change them there. */\n"
           ":root {\n"
           "  --client-width: " +
           std::to_string(ClientWidth) + "px;\n  --client-height: " + std::to_string(ClientHeight) +
           "px;\n  --page-background: " + Hex(kPageBackground) +
           ";\n  --focus-mark: " + Hex(FocusMarkColour) +
           ";\n  --focus-mark-width: " + std::to_string(FocusMarkWidth) + "px;\n}\n";
}

std::string CMakeValues()
{
    using namespace optica;
    std::string out =
        "# Written by the build (optica_page_constants) from the program's own\n"
        "# definitions: change them there.\n";
    const auto set = [&out](std::string_view name, std::string_view value) {
        out += "set(" + std::string(name) + " " + CMakeString(value) + ")\n";
    };
    set("PROGRAM_NAME", ProgramName);
    set("CAPTION", Caption);
    set("CLIENT_WIDTH", std::to_string(ClientWidth));
    set("CLIENT_HEIGHT", std::to_string(ClientHeight));
    set("PAGE_BACKGROUND", Hex(kPageBackground));
    return out;
}

bool Write(const std::string& path, const std::string& text)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: optica_page_constants DIR\n", stderr);
        return 2;
    }
    const std::string dir = argv[1];
    for (const auto& [name, text] :
         {std::pair{"/constants.js", Script()}, std::pair{"/constants.css", Style()},
          std::pair{"/constants.cmake", CMakeValues()}}) {
        if (!Write(dir + name, text)) {
            std::fprintf(stderr, "optica_page_constants: cannot write %s%s\n", dir.c_str(), name);
            return 1;
        }
    }
    return 0;
}
