#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>

#include "bench/bench_state.h"
#include "bench/measurements.h"
#include "bench/scene_change.h"
#include "bench/scene_description.h"
#include "bench/spoken_number.h"

namespace optica {
namespace {

constexpr const char* kOptionsAtStart = " Trama desactivada; feixos de llum activats.";

// A scene: the start-up bench with a few values changed, and what a teacher
// says of it. Distances are from the lens; the focal point on the object's
// side is 100 to its left.
struct Scene {
    const char* name;
    double objectX = 100;
    double objectHeight = 50;
    double lensX = 300;
    double focalLength = 100;
    const char* text = "";
};

const Scene kScenes[] = {
    {"start-up: at twice the focal length, same size", 100, 50, 300, 100,
     "Objecte a 200 píxels a l'esquerra de la lent, just a dues distàncies focals, de 50 píxels "
     "d'alçada, per damunt de l'eix. Distància focal de 100 píxels. Imatge real, invertida i de "
     "la mateixa mida (augment menys 1), de 50 píxels d'alçada, per sota de l'eix, a 200 píxels "
     "a la dreta de la lent, a l'altra banda de la lent."},
    // Image distance 240 * 100 / 140 = 171.4, magnification -0.714.
    {"farther: smaller", 60, 50, 300, 100,
     "Objecte a 240 píxels a l'esquerra de la lent, a més de dues distàncies focals, de 50 "
     "píxels d'alçada, per damunt de l'eix. Distància focal de 100 píxels. Imatge real, "
     "invertida i més petita (augment menys 0,71), de 36 píxels d'alçada, per sota de l'eix, a "
     "171 píxels a la dreta de la lent, a l'altra banda de la lent."},
    // 185 * 100 / 85 = 217.6; magnification -1.176.
    {"between one and two focal lengths: larger", 115, 50, 300, 100,
     "Objecte a 185 píxels a l'esquerra de la lent, entre una i dues distàncies focals, de 50 "
     "píxels d'alçada, per damunt de l'eix. Distància focal de 100 píxels. Imatge real, "
     "invertida i més gran (augment menys 1,18), de 59 píxels d'alçada, per sota de l'eix, a "
     "218 píxels a la dreta de la lent, a l'altra banda de la lent."},
    {"at the focal point: no image", 200, 50, 300, 100,
     "Objecte a 100 píxels a l'esquerra de la lent, just al focus de l'esquerra, de 50 píxels "
     "d'alçada, per damunt de l'eix. Distància focal de 100 píxels. No hi ha imatge: els raigs "
     "surten de la lent paral·lels."},
    // 62 * 100 / (62 - 100) = -163.2; magnification 2.63.
    {"inside the focal length: virtual", 238, 50, 300, 100,
     "Objecte a 62 píxels a l'esquerra de la lent, entre el focus de l'esquerra i la lent, de 50 "
     "píxels d'alçada, per damunt de l'eix. Distància focal de 100 píxels. Imatge virtual, dreta "
     "i més gran (augment 2,63), de 132 píxels d'alçada, per damunt de l'eix, a 163 píxels a "
     "l'esquerra de la lent, a la mateixa banda que l'objecte."},
    // One pixel outside F: 101 * 100 / 1 = 10100, magnification -100; the
    // construction lands a hair off both, which is no reason to say "about".
    {"one pixel outside the focal point: far out of sight", 199, 50, 300, 100,
     "Objecte a 101 píxels a l'esquerra de la lent, entre una i dues distàncies focals, de 50 "
     "píxels d'alçada, per damunt de l'eix. Distància focal de 100 píxels. Imatge real, "
     "invertida i més gran (augment menys 100), de 5.000 píxels d'alçada, per sota de l'eix, a "
     "10.100 píxels a la dreta de la lent, a l'altra banda de la lent; no es veu, queda més a la "
     "dreta."},
    {"below the axis", 100, -50, 300, 100,
     "Objecte a 200 píxels a l'esquerra de la lent, just a dues distàncies focals, de 50 píxels "
     "d'alçada, per sota de l'eix. Distància focal de 100 píxels. Imatge real, invertida i de la "
     "mateixa mida (augment menys 1), de 50 píxels d'alçada, per damunt de l'eix, a 200 píxels a "
     "la dreta de la lent, a l'altra banda de la lent."},
    // The image is as tall as the object, but its tip is drawn at the 16-bit
    // limit, far below the window: the words give the height drawn.
    {"a tall object, lens and object one pixel past the closest they may be", 298, 12345678, 300, 1,
     "Objecte a 2 píxels a l'esquerra de la lent, just a dues distàncies focals, d'uns 12,3 "
     "milions de píxels d'alçada, per damunt de l'eix. Distància focal d'1 píxel. Imatge real, "
     "invertida i de la mateixa mida (augment menys 1), d'uns 32.600 píxels d'alçada, per sota "
     "de l'eix, a 2 píxels a la dreta de la lent, a l'altra banda de la lent; es veu només en "
     "part, surt per baix."},
};

BenchState BenchOf(const Scene& sc)
{
    BenchState s;
    InitBench(s);
    s.ObjectX = sc.objectX;
    s.ObjectHeight = sc.objectHeight;
    s.LensX = sc.lensX;
    s.FocalLength = sc.focalLength;
    return s;
}

TEST(SceneDescription, WhatATeacherSays)
{
    for (const Scene& sc : kScenes) {
        SCOPED_TRACE(sc.name);
        BenchState s = BenchOf(sc);
        s.ImageX = 12345;
        s.ImageTipY = 17;
        EXPECT_EQ(DescribeScene(s, SceneOptions{}), std::string(sc.text) + kOptionsAtStart);
        // The words come from a copy: the state is left alone.
        EXPECT_EQ(s.ImageX, 12345);
        EXPECT_EQ(s.ImageTipY, 17);
    }
}

// The focal point dragged far off: 200 * 1e7 / (200 - 1e7) = -200.004. The
// image, a hair taller than the object, is not called the same size.
TEST(SceneDescription, ALongFocalLengthGivesAnImageAHairLarger)
{
    BenchState s;
    InitBench(s);
    s.FocalLength = 1e7;
    const std::string text = DescribeScene(s, SceneOptions{});
    EXPECT_NE(text.find("Distància focal de 10 milions de píxels. Imatge virtual, dreta i més "
                        "gran (augment 1,00002), de 50 píxels d'alçada"),
              std::string::npos)
        << text;
}

// While the strip is shown the words give its numbers, in its convention;
// the other tools are named when on.
TEST(SceneDescription, WithTheMeasurementsShown)
{
    BenchState s;
    InitBench(s);
    EXPECT_EQ(DescribeScene(s, {.mesures = true}),
              "Objecte a s igual a menys 8,0 centímetres de la lent, just a dues distàncies "
              "focals, d'alçada y igual a 2,0 centímetres. Distància focal f prima igual a 4,0 "
              "centímetres. Imatge real, invertida i de la mateixa mida (beta igual a menys "
              "1,00), d'alçada y prima igual a menys 2,0 centímetres, a s prima igual a 8,0 "
              "centímetres de la lent. Trama desactivada; feixos de llum activats. Eines: "
              "mesures.");
    s.ObjectX = 200;
    EXPECT_EQ(DescribeScene(s, {.mesures = true, .tercerRaig = true, .punts2f = true}),
              "Objecte a s igual a menys 4,0 centímetres de la lent, just al focus de "
              "l'esquerra, d'alçada y igual a 2,0 centímetres. Distància focal f prima igual a "
              "4,0 centímetres. No es forma imatge: els raigs surten de la lent paral·lels. "
              "Trama desactivada; feixos de llum activats. Eines: mesures, tercer raig, punts "
              "2F.");
    EXPECT_EQ(MeasurementLines(FactsOf(s, {}), false)[2],
              "1 entre s prima igual a 1 entre f prima + 1 entre s igual a 1 entre 4,0 + 1 entre "
              "menys 4,0 igual a 0: no es forma imatge.");
}

TEST(SceneDescription, SaysWhichOptionsAreOn)
{
    BenchState s;
    InitBench(s);
    EXPECT_TRUE(
        DescribeScene(s, {true, false}).ends_with(" Trama activada; feixos de llum desactivats."));
    EXPECT_TRUE(
        DescribeScene(s, {false, true}).ends_with(" Trama desactivada; feixos de llum activats."));
}

// Letters, digits, spaces and the punctuation a voice pauses at: a sign it
// cannot read (the minus sign U+2212, which several voices drop and Debian's
// Catalan voice reads in English, an arrow, a times sign) is written in words.
bool EveryCharacterIsRead(std::string_view text)
{
    static constexpr std::string_view kCatalan[] = {"à", "è", "é", "í", "ï", "ò", "ó",
                                                    "ú", "ü", "ç", "À", "È", "É", "Í",
                                                    "Ï", "Ò", "Ó", "Ú", "Ü", "Ç", "·"};
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c) != 0 || std::string_view(" ,.;:'()").find(text[i]) != text.npos) {
            ++i;
            continue;
        }
        const auto* letter =
            std::find_if(std::begin(kCatalan), std::end(kCatalan),
                         [&](std::string_view l) { return text.substr(i).starts_with(l); });
        if (letter == std::end(kCatalan)) {
            return false;
        }
        i += letter->size();
    }
    return true;
}

TEST(SceneDescription, EveryCharacterIsOneAVoiceReads)
{
    SceneFacts before = FactsOf(BenchOf(kScenes[0]), {});
    for (double objectX = -1000; objectX < 299; objectX += 13) {
        for (const double height : {-70.0, 0.0, 50.0, 400.0}) {
            BenchState s;
            InitBench(s);
            s.ObjectX = objectX;
            s.ObjectHeight = height;
            // With the strip of numbers shown every third step, its lines too.
            const bool mesures = static_cast<int>(objectX) % 3 == 0;
            const SceneFacts after =
                FactsOf(s, {.trama = objectX > 0, .feixos = height > 0, .mesures = mesures});
            const std::string whole = DescribeScene(after);
            const std::string change = DescribeChange(before, after);
            EXPECT_TRUE(EveryCharacterIsRead(whole)) << whole;
            EXPECT_TRUE(EveryCharacterIsRead(change)) << change;
            EXPECT_TRUE(EveryCharacterIsRead(SayCoordinate(-objectX))) << -objectX;
            for (const bool hidden : {false, true}) {
                for (const std::string& line : MeasurementLines(after, hidden)) {
                    EXPECT_TRUE(EveryCharacterIsRead(line)) << line;
                }
            }
            before = after;
        }
    }
}

}  // namespace
}  // namespace optica
