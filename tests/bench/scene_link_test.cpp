/*
 * Checks the text form of a scene: WriteSceneLink turns a setup into name=value parts,
 * ReadSceneLink turns such text back into a setup or a message in Catalan, and OpenScene places a
 * setup on the bench. The tests go from exact output and round trips through tolerated variations
 * to faults and setups that cannot be written. Most start from the start-up scene and alter one
 * thing, so a failure points at one rule.
 */
#include "bench/scene_link.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace optica {
namespace {

// Also fixes the writer's order of the parts and its spelling without a cedilla, which keeps the
// link plain ASCII. Several cases below cut or edit this text by position, so a change here shifts
// them.
constexpr const char* kDefaultLink =
    "v=1&objecte=100&alcada=50&lent=300&focal=100&eix=175&trama=0&feixos=1";

// The menu's options are not part of BenchState and are passed apart; the empty braces give the
// grid off and the rays on.
SceneSetup DefaultSetup()
{
    BenchState s;
    InitBench(s);
    return SetupOf(s, {});
}

TEST(SceneLink, TheStartUpSceneReadsAsATeacherWouldWriteIt)
{
    EXPECT_EQ(WriteSceneLink(DefaultSetup()), kDefaultLink);

    // The longest scene whose handles all lie in the 563 x 316 window.
    const SceneSetup widest{-562, -316, 562, 562, -316, {true, true}};
    // The minus signs and three-digit numbers bring this one to 73 characters.
    const auto link = WriteSceneLink(widest);
    ASSERT_TRUE(link);
    EXPECT_LT(link->size(), 90u) << *link;
}

// Covers both ends of the range a link allows, -32767 to 32767, and the smallest gap between
// object and lens: 300 - 298 = 2, as 1 is already too close.
TEST(SceneLink, EverySceneALinkHoldsReadsBackUnchanged)
{
    const std::vector<SceneSetup> setups{
        DefaultSetup(),
        {250, 50, 300, 100, 175, {false, false}},  // inside F: virtual image
        {199, -40, 300, 100, 0, {true, false}},    // just beyond F, below the axis
        {298, 0, 300, 1, 316, {true, true}},       // the tightest the drags allow
        {-32767, 32767, 32767, 32767, -32767, {false, true}},
        {32765, -32767, 32767, 1, 32767, {true, true}},
    };
    for (const SceneSetup& setup : setups) {
        const auto link = WriteSceneLink(setup);
        // ASSERT, not EXPECT: the next line dereferences the link.
        ASSERT_TRUE(link) << setup.ObjectX;
        const SceneLinkReading read = ReadSceneLink(*link);
        EXPECT_EQ(read.problem, "") << *link;
        EXPECT_EQ(read.setup, setup) << *link;
    }
}

// The reader must accept a whole address, a leading #, blanks around the text, a trailing &, any
// order of the parts, capitals, the cedilla raw or percent-encoded, encoded separators and leading
// zeros. All of them must give the very same setup.
TEST(SceneLink, WhatAPersonOrAMailProgramMayDoToALinkStillReads)
{
    // The literal with the raw cedilla is split after \xA7 because a hex escape takes in every hex
    // digit that follows, and the letters of "ada" are hex digits.
    const std::vector<std::string> links{
        std::string("https://escola.cat/optica/index.html#") + kDefaultLink,
        std::string("#") + kDefaultLink,
        std::string("  ") + kDefaultLink + "\r\n",
        std::string(kDefaultLink) + "&",
        "feixos=1&trama=0&eix=175&focal=100&lent=300&alcada=50&objecte=100&v=1",
        "V=1&Objecte=100&ALCADA=50&Lent=300&Focal=100&Eix=175&Trama=0&Feixos=1",
        "v=1&objecte=100&al\xC3\xA7"
        "ada=50&lent=300&focal=100&eix=175&trama=0&feixos=1",
        "v=1&objecte=100&al%C3%A7ada=50&lent=300&focal=100&eix=175&trama=0&feixos=1",
        "v%3D1%26objecte=100&alcada=50&lent=300&focal=100&eix=175&trama=0&feixos=1",
        "v=1&objecte=0100&alcada=50&lent=300&focal=100&eix=175&trama=0&feixos=1",
    };
    for (const std::string& link : links) {
        const SceneLinkReading read = ReadSceneLink(link);
        EXPECT_EQ(read.problem, "") << link;
        EXPECT_EQ(read.setup, DefaultSetup()) << link;
    }
}

// A fault yields a message and no setup at all, so a caller cannot open half a scene.
TEST(SceneLink, ABadLinkOpensNothingAndSaysWhatIsWrong)
{
    const std::string ok = kDefaultLink;
    // Swaps the first occurrence of `from`, which must be in the link: otherwise find gives npos
    // and replace throws.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string link = ok;
        link.replace(link.find(from), from.size(), to);
        return link;
    };
    struct Case {
        std::string link;
        std::string problem;
    };
    // Some rows fix which fault is named. Cut at 40 characters the link ends in "&focal", at 38 in
    // "&foc", and both count as incomplete, whereas "hola" begins no known name and is malformed.
    // A newer version is reported before the unknown part that follows it. A number of twenty
    // digits, too big for 64 bits, is still out of range and not unreadable. Control and invalid
    // bytes appear as ? in the message.
    const std::vector<Case> cases{
        {"", "no porta cap escena"},
        {"#", "no porta cap escena"},
        {"https://escola.cat/optica/", "no porta cap escena (l'escena va després del signe #)"},
        {std::string(1001, 'a'), "és massa llarg (té més de 1.000 caràcters)"},
        {"hola", "la part «hola» no té la forma nom=valor"},
        {ok.substr(0, 40), "està incomplet: hi falta «focal»"},
        {ok.substr(0, 38), "està incomplet: hi falta «focal»"},
        {ok + "&hola", "la part «hola» no té la forma nom=valor"},
        {ok.substr(0, ok.size() - 1), "«feixos» ha de ser 0 o 1, i és «»"},
        {ok + "&zoom=2", "no es coneix la part «zoom»"},
        {ok + "&lent=310", "la part «lent» hi surt dues vegades"},
        {with("lent=300", "lent=3OO"), "«lent» ha de ser un nombre enter de píxels, i és «3OO»"},
        {with("lent=300", "lent=300.5"),
         "«lent» ha de ser un nombre enter de píxels, i és «300.5»"},
        {with("lent=300", "lent=+300"), "«lent» ha de ser un nombre enter de píxels, i és «+300»"},
        {with("lent=300", "lent=40000"), "«lent» ha d'estar entre -32767 i 32767, i és «40000»"},
        {with("eix=175", "eix=-99999999999999999999"),
         "«eix» ha d'estar entre -32767 i 32767, i és «-99999999999999999999»"},
        {with("trama=0", "trama=2"), "«trama» ha de ser 0 o 1, i és «2»"},
        {with("v=1", "v=2") + "&zoom=3",
         "és d'una versió més nova del programa (v=2), que aquesta no sap llegir"},
        {with("v=1", "v=0"), "la versió «0» no existeix"},
        {with("v=1&", ""), "no diu de quina versió és (hi falta «v=1»)"},
        {with("objecte=100", "objecte=299"),
         "la lent ha d'estar a la dreta de l'objecte, a més d'1 píxel d'ell"},
        {with("objecte=100", "objecte=400"),
         "la lent ha d'estar a la dreta de l'objecte, a més d'1 píxel d'ell"},
        {with("focal=100", "focal=0"), "la distància focal ha de ser més gran que 0"},
        {with("focal=100", "focal=-5"), "la distància focal ha de ser més gran que 0"},
        {with("lent", "l%G1nt"), "té un signe % que no va seguit de dues xifres hexadecimals"},
        {ok + "%4", "té un signe % que no va seguit de dues xifres hexadecimals"},
        {with("lent=300", "lent=\x1b[2J\xff"),
         "«lent» ha de ser un nombre enter de píxels, i és «?[2J?»"},
    };
    for (const Case& c : cases) {
        const SceneLinkReading read = ReadSceneLink(c.link);
        EXPECT_FALSE(read.setup) << c.link;
        EXPECT_EQ(read.problem, c.problem) << c.link;
    }
}

// The writer refuses what the reader would reject, so no link is handed out that fails to open.
TEST(SceneLink, WhatNoLinkCanHoldIsNotWritten)
{
    const SceneSetup ok = DefaultSetup();
    // The pointer to member lets each setup below spoil a single field.
    auto changed = [&](double SceneSetup::* field, double value) {
        SceneSetup s = ok;
        s.*field = value;
        return s;
    };
    // In turn: a fraction, one past the range, far below it, no focal length, a gap of just 1, and
    // NaN, which passes a check that only asks whether a value is too small or too large.
    for (const SceneSetup& setup :
         {changed(&SceneSetup::LensX, 300.5), changed(&SceneSetup::AxisY, 32768),
          changed(&SceneSetup::ObjectHeight, -40000), changed(&SceneSetup::FocalLength, 0),
          changed(&SceneSetup::ObjectX, 299), changed(&SceneSetup::ObjectX, std::nan(""))}) {
        EXPECT_FALSE(WriteSceneLink(setup));
    }
}

// The drag, hint and image are set beforehand so that clearing the first two and keeping the third
// can be seen.
TEST(SceneLink, OpeningAScenePlacesTheHandlesWithNoDragAndNoHint)
{
    BenchState s;
    InitBench(s);
    s.DragLens = 1;
    s.HintVisible = 1;
    s.HintX = 40;
    s.ImageX = 500;
    const SceneSetup setup{250, -20, 320, 90, 150, {true, false}};
    OpenScene(s, setup);
    EXPECT_EQ(SetupOf(s, setup.options), setup);
    EXPECT_EQ(s.DragLens, 0);
    EXPECT_EQ(s.HintVisible, 0);
    EXPECT_EQ(s.HintX, 0);
    EXPECT_EQ(s.ImageX, 500);  // the next redraw's to find
}

// Both messages add the closing full stop themselves, so the reader's problem texts carry none.
// The page's message also says that the start-up scene was opened instead.
TEST(SceneLink, EachShellSaysWhatFollowsAFault)
{
    EXPECT_EQ(BadLinkMessageForPage("la distància focal ha de ser més gran que 0"),
              "No s'ha pogut obrir l'escena de l'enllaç: la distància focal ha de ser més gran "
              "que 0. S'ha obert l'escena inicial.");
    EXPECT_EQ(BadLinkMessageForCommandLine("no porta cap escena"),
              "No s'ha pogut obrir l'escena de l'enllaç: no porta cap escena.");
}

}  // namespace
}  // namespace optica
