/*
 * Runs ReadCommandLine over a table of argument lists and checks its three results: the scene to
 * open, the exit status and the text. In the table a scene comes without a status, status 2 with
 * an error text and 0 with the usage line, while no argument at all gives neither scene nor
 * status.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shell/command_line.h"

namespace optica {
namespace {

constexpr std::string_view kLink =
    "v=1&objecte=60&alcada=40&lent=300&focal=100&eix=175&trama=1&feixos=0";
// The scene kLink spells out, field by field; change both together, or the rows that expect it
// fail.
const SceneSetup kScene{60, 40, 300, 100, 175, {true, false}, {}, {}};

TEST(CommandLine, OpensTheLinksSceneOrEndsWithItsStatusAndWhy)
{
    struct Case {
        const char* what;
        std::vector<std::string_view> args;
        std::optional<SceneSetup> scene;
        std::optional<int> status;
        std::string_view textHas;  // empty: no text at all
    };
    // A named string because the rows hold string_views: a view of a temporary would dangle before
    // the loop reads it.
    const std::string address = "https://escola.cat/optica/#" + std::string(kLink);
    const Case cases[] = {
        {"no argument: the start-up scene", {}, std::nullopt, std::nullopt, ""},
        {"a link", {kLink}, kScene, std::nullopt, ""},
        {"a whole address", {address}, kScene, std::nullopt, ""},
        {"an option that Qt has not taken out is none of Qt's",
         {"-platform", "xcb", kLink},
         std::nullopt,
         2,
         "no es coneix l'opció «-platform»"},
        {"a link after --", {"--", kLink}, kScene, std::nullopt, ""},
        {"a bad link",
         {"v=1&objecte=300&alcada=50&lent=300&focal=100&eix=175&trama=0&feixos=1"},
         std::nullopt,
         2,
         "optica: No s'ha pogut obrir l'escena de l'enllaç: la lent ha d'estar a la dreta de "
         "l'objecte"},
        {"an empty link", {""}, std::nullopt, 2, "no porta cap escena"},
        {"two links", {kLink, kLink}, std::nullopt, 2, "només es pot obrir un enllaç"},
        {"an unknown option",
         {"--trama", kLink},
         std::nullopt,
         2,
         "no es coneix l'opció «--trama»\nÚs: optica [ENLLAÇ]"},
        {"help", {"--help", "-x"}, std::nullopt, 0, "Ús: optica [ENLLAÇ]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandLine line = ReadCommandLine(c.args);
        EXPECT_EQ(line.scene, c.scene);
        EXPECT_EQ(line.exitStatus, c.status);
        // Searching for an empty text succeeds at position 0 of any string, so silence needs an
        // exact comparison.
        if (c.textHas.empty()) {
            EXPECT_EQ(line.text, "");
        } else {
            EXPECT_NE(line.text.find(c.textHas), std::string::npos) << line.text;
            EXPECT_EQ(line.text.back(), '\n');
        }
    }
}

}  // namespace
}  // namespace optica
