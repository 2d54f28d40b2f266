/*
 * Turns the program's arguments into a CommandLine: a scene to open, an empty result for the
 * start-up scene, or an exit status with its text. ReadCommandLine first sorts the arguments into
 * options and links, then counts the links, and only a lone link reaches ReadSceneLink. Each early
 * end is built by Ending, so nothing is printed here.
 */
#include "shell/command_line.h"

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
    for (const std::string_view arg : args) {
        // A link never starts with a dash: "-" alone is taken for a link, and
        // a bad one at that.
        if (optionsEnded || arg.size() < 2 || arg.front() != '-') {
            // An empty argument also lands here, being shorter than two characters, and counts as
            // a link.
            links.push_back(arg);
            continue;
        }
        if (arg == "--") {
            // From here on a dash means nothing: in `optica -- -x`, "-x" is read as a link, not
            // reported as an unknown option.
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            // Returns before the links are counted, so `optica a b --help` still gives the help
            // with status 0, while in `optica -x --help` the unknown -x is met first and ends with
            // status 2.
            return Ending(0, std::string(kUsage));
        } else {
            return UsageError("no es coneix l'opció «" + std::string(arg) + "»");
        }
    }
    if (links.size() > 1) {
        return UsageError("només es pot obrir un enllaç, i se n'han donat " +
                          std::to_string(links.size()));
    }
    if (links.empty()) {
        return {};
    }
    SceneLinkReading reading = ReadSceneLink(links.front());
    if (!reading.setup) {
        return Ending(UsageExitStatus,
                      "optica: " + BadLinkMessageForCommandLine(reading.problem) + '\n');
    }
    return {reading.setup, std::nullopt, {}};
}

}  // namespace optica
