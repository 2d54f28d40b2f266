/*
 * Turns the arguments into one result: a scene to open, an early ending with its text, or neither
 * for the start-up scene. ReadCommandLine walks the arguments once, sets links aside and passes
 * over Qt's options by name. Help or an unknown option ends the walk at once; the number of links,
 * and then the link itself, are checked only after it.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <array>
#include <vector>

namespace optica {

namespace {

constexpr std::string_view kUsage =
    "Ús: optica [ENLLAÇ]\n"
    "Obre el banc òptic amb l'escena de l'ENLLAÇ: l'adreça sencera o només el que\n"
    "va després del signe #. Sense ENLLAÇ, obre l'escena inicial. Poseu l'enllaç\n"
    "entre cometes, perquè el signe & no el talli:\n"
    "  optica \"v=1&objecte=100&alcada=50&lent=300&focal=100&eix=175&trama=0&feixos=1\"\n"
    "A la finestra, Ctrl+C copia la imatge de l'escena i el seu enllaç.\n";

// The options that QApplication reads and takes out of the command line
// itself, with one dash or two: those that take the next argument as their
// value unless written -name=value, and those that take none.
constexpr std::array<std::string_view, 13> kQtOptionsWithValue{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "name",          "style",
    "stylesheet"};
constexpr std::array<std::string_view, 9> kQtFlags{"reverse", "widgetcount", "nograb",
                                                   "dograb",  "sync",        "qmljsdebugger",
                                                   "dialogs", "fontengine",  "darkmode"};

enum class QtOption { None, Flag, WithValue };

// Needs an argument of at least two characters that starts with a dash, as the caller has checked.
// "--style=x" gives the name "style" with its value inside, so it is a Flag and nothing more is
// skipped; "-style" is WithValue, and the next argument goes with it.
QtOption QtOptionOf(std::string_view arg)
{
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    const std::size_t equals = arg.find('=');
    // Without an equals sign the position is npos, and substr then takes the whole argument.
    const std::string_view name = arg.substr(0, equals);
    const auto named = [&](const auto& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (named(kQtOptionsWithValue)) {
        return equals == std::string_view::npos ? QtOption::WithValue : QtOption::Flag;
    }
    return named(kQtFlags) ? QtOption::Flag : QtOption::None;
}

CommandLine Ending(int status, std::string text)
{
    return {std::nullopt, status, std::move(text)};
}

CommandLine UsageError(std::string_view what)
{
    return Ending(UsageExitStatus, "optica: " + std::string(what) +
                                       "\nÚs: optica [ENLLAÇ]\nMés informació: optica --help\n");
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> args)
{
    std::vector<std::string_view> links;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A link never starts with a dash: "-" alone is taken for a link, and
        // a bad one at that.
        if (optionsEnded || arg.size() < 2 || arg.front() != '-') {
            links.push_back(arg);
            continue;
        }
        if (arg == "--") {
            // From here on even an argument with a leading dash is taken for a link.
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            return Ending(0, std::string(kUsage));
        } else if (const QtOption qt = QtOptionOf(arg); qt == QtOption::None) {
            return UsageError("no es coneix l'opció «" + std::string(arg) + "»");
        } else if (qt == QtOption::WithValue) {
            // If the option comes last, the index passes the end and the loop simply stops.
            ++i;  // its value, whatever it looks like
        }
    }
    if (links.size() > 1) {
        return UsageError("només es pot obrir un enllaç, i se n'han donat " +
                          std::to_string(links.size()));
    }
    if (links.empty()) {
        // Neither scene nor exit status: the program goes on with its start-up scene.
        return {};
    }
    SceneLinkReading reading = ReadSceneLink(links.front());
    // No setup means that the link was refused, and the reading's problem chooses the message.
    if (!reading.setup) {
        return Ending(UsageExitStatus,
                      "optica: " + BadLinkMessageForCommandLine(reading.problem) + '\n');
    }
    return {reading.setup, std::nullopt, {}};
}

}  // namespace optica
