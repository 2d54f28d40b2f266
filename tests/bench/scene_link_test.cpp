/*
 * Writes scenes as link text, reads link text back and opens the result on a bench, with the
 * Catalan message for each fault. WriteSceneLink gives nothing for a scene that no link can hold,
 * and ReadSceneLink gives either a setup or a problem. OpenScene puts a setup on a bench and
 * SetupOf takes one off again, which lets the tests compare both ends. A plain scene is written as
 * version 1, and one with tools, a prediction or locks as version 2.
 */
#include "bench/scene_link.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace optica {
namespace {

// Compared as exact text, so the order of the parts is fixed too. Other tests cut it by position:
// substr(3) drops v=1 and keeps the rest with its leading &.
constexpr const char* kDefaultLink =
    "v=1&objecte=100&alcada=50&lent=300&focal=100&eix=175&trama=0&feixos=1";

SceneSetup DefaultSetup()
{
    BenchState s;
    InitBench(s);
    // The empty braces give the options' own defaults, which the link above shows as grid off and
    // rays on.
    return SetupOf(s, {});
}

TEST(SceneLink, TheStartUpSceneReadsAsATeacherWouldWriteIt)
{
    // An empty optional is unequal to any text, so a refusal to write fails here too.
    EXPECT_EQ(WriteSceneLink(DefaultSetup()), kDefaultLink);

    // The longest scene whose handles all lie in the 563 x 316 window.
    const SceneSetup widest{-562, -316, 562, 562, -316, {true, true}, {}, {}};
    const auto link = WriteSceneLink(widest);
    ASSERT_TRUE(link);
    EXPECT_LT(link->size(), 90u) << *link;
}

TEST(SceneLink, EverySceneALinkHoldsReadsBackUnchanged)
{
    // The lens has to be more than one pixel to the right of the object, so the tightest rows
    // leave a gap of 2: 298 and 300, 32765 and 32767.
    const std::vector<SceneSetup> setups{
        DefaultSetup(),
        {250, 50, 300, 100, 175, {false, false}, {}, {}},  // inside F: virtual image
        {199, -40, 300, 100, 0, {true, false}, {}, {}},    // just beyond F, below the axis
        {298, 0, 300, 1, 316, {true, true}, {}, {}},       // the tightest the drags allow
        {-32767, 32767, 32767, 32767, -32767, {false, true}, {}, {}},
        {32765, -32767, 32767, 1, 32767, {true, true}, {}, {}},
    };
    for (const SceneSetup& setup : setups) {
        const auto link = WriteSceneLink(setup);
        // ASSERT, not EXPECT: the lines below dereference the link, so the test has to stop when
        // there is none.
        ASSERT_TRUE(link) << setup.ObjectX;
        const SceneLinkReading read = ReadSceneLink(*link);
        EXPECT_EQ(read.problem, "") << *link;
        EXPECT_EQ(read.setup, setup) << *link;
    }
}

TEST(SceneLink, WhatAPersonOrAMailProgramMayDoToALinkStillReads)
{
    // All of these are the start-up scene. One has = and & percent-coded, so decoding has to come
    // before the split into parts, and 0100 is read as decimal 100, not as octal. The literal with
    // the raw cedilla is broken in two because a hex escape takes in every hex digit that follows
    // it, and the letters of "ada" are such digits.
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

TEST(SceneLink, ABadLinkOpensNothingAndSaysWhatIsWrong)
{
    const std::string ok = kDefaultLink;
    // Replaces the first occurrence of the text, which has to be in the link: with npos from find,
    // replace would throw out_of_range.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string link = ok;
        link.replace(link.find(from), from.size(), to);
        return link;
    };
    struct Case {
        std::string link;
        std::string problem;
    };
    // Rows with two faults show which check comes first: 1001 letters are refused for their
    // length, not their form, and v=3 for its version, not for the unknown zoom. Cut at 40 or 38
    // characters, the link ends in "focal" or "foc" with no = sign and is called incomplete, while
    // "hola" is called malformed. Object 299 with the lens at 300 leaves a gap of only 1. Bytes
    // that do not print come back in the message as question marks.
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
        {with("v=1", "v=3") + "&zoom=3",
         "és d'una versió més nova del programa (v=3), que aquesta no sap llegir"},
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
        // A fault leaves no setup at all, so nothing half-read can be opened.
        EXPECT_FALSE(read.setup) << c.link;
        EXPECT_EQ(read.problem, c.problem) << c.link;
    }
}

// An exercise: the lesson's tools, a prediction with its marker, locks.
SceneSetup Exercised(void (*change)(SceneSetup&))
{
    // Works on a fresh start-up scene each time. The parameter is a plain function pointer, so the
    // lambdas passed in cannot capture anything.
    SceneSetup s = DefaultSetup();
    change(s);
    return s;
}

TEST(SceneLink, EveryPartOfAnExerciseReadsBackUnchanged)
{
    const std::vector<SceneSetup> setups{
        Exercised([](SceneSetup& s) { s.options.mesures = true; }),
        Exercised([](SceneSetup& s) { s.options.tercerRaig = true; }),
        Exercised([](SceneSetup& s) { s.options.punts2f = true; }),
        Exercised([](SceneSetup& s) { s.options.prediccio = true; }),
        Exercised([](SceneSetup& s) {
            s.options.prediccio = true;
            s.marker = BenchPoint{420, 230};
        }),
        Exercised([](SceneSetup& s) {
            s.options.prediccio = true;
            s.marker = BenchPoint{-32767, 32767};
        }),
        Exercised([](SceneSetup& s) { s.fixed.object = true; }),
        Exercised([](SceneSetup& s) { s.fixed.tip = true; }),
        Exercised([](SceneSetup& s) { s.fixed.lens = true; }),
        Exercised([](SceneSetup& s) { s.fixed.focus = true; }),
        Exercised([](SceneSetup& s) { s.fixed.axis = true; }),
        Exercised([](SceneSetup& s) {
            // Every option here is the reverse of its default; the one false is feixos.
            s.options = {true, false, true, true, true, true};
            s.marker = BenchPoint{0, -5};
            s.fixed = {true, true, true, true, true};
        }),
    };
    for (const SceneSetup& setup : setups) {
        const auto link = WriteSceneLink(setup);
        ASSERT_TRUE(link);
        // Any one of these parts calls for version 2, since version 1 does not know them.
        EXPECT_EQ(link->substr(0, 4), "v=2&") << *link;
        const SceneLinkReading read = ReadSceneLink(*link);
        EXPECT_EQ(read.problem, "") << *link;
        EXPECT_EQ(read.setup, setup) << *link;
    }
}

TEST(SceneLink, AnExerciseReadsAsATeacherWouldWriteIt)
{
    SceneSetup lesson = DefaultSetup();
    lesson.options.mesures = true;
    lesson.options.tercerRaig = true;
    lesson.options.punts2f = true;
    lesson.options.prediccio = true;
    lesson.marker = BenchPoint{420, 230};
    lesson.fixed.lens = true;
    lesson.fixed.focus = true;
    // The writer lists names in an order of its own; the reading below accepts them in another.
    EXPECT_EQ(WriteSceneLink(lesson),
              std::string("v=2") + std::string(kDefaultLink).substr(3) +
                  "&eines=mesures,raig3,2f&prediccio=1&marca=420,230&fixat=lent,focal");
    // Typed by hand: any order, any case, the accents, spare commas.
    const SceneLinkReading typed = ReadSceneLink(
        "fixat=Focal,lent,&v=2&objecte=100&al%C3%A7ada=50&lent=300&focal=100&eix=175&trama=0&"
        "feixos=1&EINES=2f,,Raig3,mesures&predicci\xC3\xB3=1&marca=420,230");
    EXPECT_EQ(typed.problem, "");
    EXPECT_EQ(typed.setup, lesson);
    // The object's height fixed by its name with the cedilla, as its part is.
    for (const char* height : {"al\xC3\xA7"
                               "ada",
                               "AL\xC3\xA7"
                               "ADA",
                               "alcada"}) {
        const SceneLinkReading fixedHeight =
            ReadSceneLink("v=2" + std::string(kDefaultLink).substr(3) + "&fixat=lent," + height);
        // The setup is dereferenced next, so a failed reading has to stop the test here.
        ASSERT_EQ(fixedHeight.problem, "") << height;
        EXPECT_TRUE(fixedHeight.setup->fixed.tip) << height;
        EXPECT_TRUE(fixedHeight.setup->fixed.lens) << height;
    }

    // The longest: every value at the limit, every part set.
    const SceneSetup longest{-32767,
                             -32767,
                             -32765,
                             32767,
                             -32767,
                             {true, true, true, true, true, true},
                             {true, true, true, true, true},
                             BenchPoint{-32767, -32767}};
    const auto link = WriteSceneLink(longest);
    ASSERT_TRUE(link);
    // The text comes to 175 characters, well under the 1.000 that the reader accepts.
    EXPECT_LT(link->size(), 200u) << *link;

    // Nothing of an exercise, or a marker without a prediction: today's link.
    SceneSetup plain = DefaultSetup();
    // With prediccio off the writer leaves the marker out and stays with version 1, so this setup
    // would not read back unchanged.
    plain.marker = BenchPoint{420, 230};
    EXPECT_EQ(WriteSceneLink(plain), kDefaultLink);
    // Version 2 does not require any of the new parts.
    const SceneLinkReading second = ReadSceneLink("v=2" + std::string(kDefaultLink).substr(3));
    EXPECT_EQ(second.setup, DefaultSetup());
}

TEST(SceneLink, ABadExerciseOpensNothingAndSaysWhatIsWrong)
{
    const std::string ok = "v=2" + std::string(kDefaultLink).substr(3);
    struct Case {
        std::string tail;
        std::string problem;
    };
    // Names in a list are compared without regard to case, so 2f,2F is a repeat. A marker needs
    // prediccio=1: with 0, or with the part absent, the link is refused, whereas the writer just
    // drops such a marker. Its two coordinates keep to whole numbers from -32767 to 32767, like
    // the other places.
    const std::vector<Case> cases{
        {"&eines=mesures,lupa", "«eines» no coneix «lupa» (les eines són mesures, raig3 i 2f)"},
        {"&eines=2f,2F", "«eines» diu dues vegades «2f»"},
        {"&eines=2f&eines=raig3", "la part «eines» hi surt dues vegades"},
        {"&prediccio=si", "«prediccio» ha de ser 0 o 1, i és «si»"},
        {"&prediccio=2", "«prediccio» ha de ser 0 o 1, i és «2»"},
        {"&marca=420,230", "«marca» és la marca d'una predicció, i hi falta «prediccio=1»"},
        {"&prediccio=0&marca=420,230",
         "«marca» és la marca d'una predicció, i hi falta «prediccio=1»"},
        {"&prediccio=1&marca=420",
         "«marca» ha de ser dos nombres enters de píxels, x i y, separats per una coma (com "
         "420,230), i és «420»"},
        {"&prediccio=1&marca=420,230,5",
         "«marca» ha de ser dos nombres enters de píxels, x i y, separats per una coma (com "
         "420,230), i és «420,230,5»"},
        {"&prediccio=1&marca=4.5,230",
         "«marca» ha de ser dos nombres enters de píxels, x i y, separats per una coma (com "
         "420,230), i és «4.5,230»"},
        {"&prediccio=1&marca=420,-40000",
         "«marca» ha d'estar entre -32767 i 32767, i és «420,-40000»"},
        {"&fixat=lent,mirall",
         "«fixat» no coneix «mirall» (es poden fixar objecte, alcada, lent, focal i eix)"},
        {"&fixat=eix,EIX", "«fixat» diu dues vegades «eix»"},
        {"&fixat=lent&zoom=2", "no es coneix la part «zoom»"},
    };
    for (const Case& c : cases) {
        const SceneLinkReading read = ReadSceneLink(ok + c.tail);
        EXPECT_FALSE(read.setup) << c.tail;
        EXPECT_EQ(read.problem, c.problem) << c.tail;
    }
    // To the first version the new parts are unknown, as they always were.
    const SceneLinkReading first = ReadSceneLink(std::string(kDefaultLink) + "&fixat=lent");
    EXPECT_EQ(first.problem, "no es coneix la part «fixat»");
    // Three faults in one link: the unknown name is reported, not its repetition, and the first
    // unknown part comes before zoom.
    const SceneLinkReading twice =
        ReadSceneLink(std::string(kDefaultLink) + "&eines=2f&eines=2f&zoom=1");
    EXPECT_EQ(twice.problem, "no es coneix la part «eines»");
}

TEST(SceneLink, OpeningAnExerciseGivesItsLocksAndAnUncheckedMarker)
{
    BenchState s;
    InitBench(s);
    Exercise ex;
    // Set beforehand, so that the checks for false below show a reset and not a default.
    ex.prediction.checked = true;
    ex.prediction.dragging = true;
    SceneSetup setup = DefaultSetup();
    setup.options.prediccio = true;
    setup.marker = BenchPoint{400, 200};
    setup.fixed.lens = true;
    OpenScene(s, ex, setup);
    EXPECT_EQ(ex.fixed, setup.fixed);
    EXPECT_EQ(ex.prediction.marker, setup.marker);
    EXPECT_FALSE(ex.prediction.checked);
    EXPECT_FALSE(ex.prediction.dragging);
    // The way back needs all three: the places come from the bench, the marker and locks from the
    // exercise, and the options are passed in.
    EXPECT_EQ(SetupOf(s, setup.options, ex), setup);
}

TEST(SceneLink, WhatNoLinkCanHoldIsNotWritten)
{
    const SceneSetup ok = DefaultSetup();
    // Takes a pointer to a member, so one helper can set whichever double field a row names.
    auto changed = [&](double SceneSetup::* field, double value) {
        SceneSetup s = ok;
        s.*field = value;
        return s;
    };
    // In turn: a fraction, one past the limit, far past it, a focal length of 0, a gap of 1 to the
    // lens, and NaN. Comparing NaN with < or > gives false, so a check that asks only whether a
    // value lies outside the limits would let it through.
    for (const SceneSetup& setup :
         {changed(&SceneSetup::LensX, 300.5), changed(&SceneSetup::AxisY, 32768),
          changed(&SceneSetup::ObjectHeight, -40000), changed(&SceneSetup::FocalLength, 0),
          changed(&SceneSetup::ObjectX, 299), changed(&SceneSetup::ObjectX, std::nan(""))}) {
        EXPECT_FALSE(WriteSceneLink(setup));
    }
}

TEST(SceneLink, OpeningAScenePlacesTheHandlesWithNoDragAndNoHint)
{
    BenchState s;
    InitBench(s);
    // A drag and a hint in progress, which opening a scene has to end.
    s.DragLens = 1;
    s.HintVisible = 1;
    s.HintX = 40;
    s.ImageX = 500;
    const SceneSetup setup{250, -20, 320, 90, 150, {true, false}, {}, {}};
    OpenScene(s, setup);
    EXPECT_EQ(SetupOf(s, setup.options), setup);
    EXPECT_EQ(s.DragLens, 0);
    EXPECT_EQ(s.HintVisible, 0);
    EXPECT_EQ(s.HintX, 0);
    EXPECT_EQ(s.ImageX, 500);  // the next redraw's to find
}

TEST(SceneLink, EachShellSaysWhatFollowsAFault)
{
    // The fault goes in as a clause without a full stop. The wrapper adds the opening words and
    // the stop and, for the page only, the sentence about the start-up scene.
    EXPECT_EQ(BadLinkMessageForPage("la distància focal ha de ser més gran que 0"),
              "No s'ha pogut obrir l'escena de l'enllaç: la distància focal ha de ser més gran "
              "que 0. S'ha obert l'escena inicial.");
    EXPECT_EQ(BadLinkMessageForCommandLine("no porta cap escena"),
              "No s'ha pogut obrir l'escena de l'enllaç: no porta cap escena.");
}

}  // namespace
}  // namespace optica
