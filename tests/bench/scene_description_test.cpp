#include <gtest/gtest.h>

#include <string>

#include "bench/bench_state.h"
#include "bench/scene_description.h"
#include "bench/thin_lens.h"

namespace optica {
namespace {

constexpr const char* kOptionsAtStart = " Trama desactivada; feixos de llum activats.";

// A scene: the start-up bench with a few values changed, and what a teacher
// says of it. Distances are from the lens; F is 100 to its left, 2F 200.
struct Scene {
    const char* name;
    double objectX = 100;
    double objectHeight = 50;
    double lensX = 300;
    double focalLength = 100;
    const char* text = "";
};

const Scene kScenes[] = {
    {"start-up: at 2F, same size", 100, 50, 300, 100,
     "Objecte a 200 píxels a l'esquerra de la lent, just a 2F, de 50 píxels d'alçada, per "
     "damunt de l'eix. Distància focal de 100 píxels. Imatge real, invertida i de la mateixa "
     "mida (augment −1), de 50 píxels d'alçada, per sota de l'eix, a 200 píxels a la dreta de "
     "la lent, a l'altra banda de la lent."},
    // Image distance 240 * 100 / 140 = 171.4, magnification -0.714.
    {"beyond 2F: smaller", 60, 50, 300, 100,
     "Objecte a 240 píxels a l'esquerra de la lent, més enllà de 2F, de 50 píxels d'alçada, "
     "per damunt de l'eix. Distància focal de 100 píxels. Imatge real, invertida i més petita "
     "(augment −0,71), de 36 píxels d'alçada, per sota de l'eix, a 171 píxels a la dreta de la "
     "lent, a l'altra banda de la lent."},
    // 185 * 100 / 85 = 217.6; magnification -1.176.
    {"between F and 2F: larger", 115, 50, 300, 100,
     "Objecte a 185 píxels a l'esquerra de la lent, entre F i 2F, de 50 píxels d'alçada, per "
     "damunt de l'eix. Distància focal de 100 píxels. Imatge real, invertida i més gran "
     "(augment −1,18), de 59 píxels d'alçada, per sota de l'eix, a 218 píxels a la dreta de la "
     "lent, a l'altra banda de la lent."},
    {"at F: no image", 200, 50, 300, 100,
     "Objecte a 100 píxels a l'esquerra de la lent, just al focus F, de 50 píxels d'alçada, "
     "per damunt de l'eix. Distància focal de 100 píxels. No hi ha imatge: els raigs surten de "
     "la lent paral·lels."},
    // 62 * 100 / (62 - 100) = -163.2; magnification 2.63.
    {"inside F: virtual", 238, 50, 300, 100,
     "Objecte a 62 píxels a l'esquerra de la lent, entre el focus F i la lent, de 50 píxels "
     "d'alçada, per damunt de l'eix. Distància focal de 100 píxels. Imatge virtual, dreta i "
     "més gran (augment 2,63), de 132 píxels d'alçada, per damunt de l'eix, a 163 píxels a "
     "l'esquerra de la lent, a la mateixa banda que l'objecte."},
    // One pixel outside F: 101 * 100 / 1 = 10100, magnification -100; the
    // construction lands a hair off both, which is no reason to say "about".
    {"one pixel outside F: far off the bench", 199, 50, 300, 100,
     "Objecte a 101 píxels a l'esquerra de la lent, entre F i 2F, de 50 píxels d'alçada, per "
     "damunt de l'eix. Distància focal de 100 píxels. Imatge real, invertida i més gran "
     "(augment −100), de 5.000 píxels d'alçada, per sota de l'eix, a 10.100 píxels a la dreta "
     "de la lent, a l'altra banda de la lent, fora del banc."},
    {"one pixel inside F", 201, 50, 300, 100,
     "Objecte a 99 píxels a l'esquerra de la lent, entre el focus F i la lent, de 50 píxels "
     "d'alçada, per damunt de l'eix. Distància focal de 100 píxels. Imatge virtual, dreta i "
     "més gran (augment 100), de 5.000 píxels d'alçada, per damunt de l'eix, a 9.900 píxels a "
     "l'esquerra de la lent, a la mateixa banda que l'objecte, fora del banc."},
    {"height 0: a point", 100, 0, 300, 100,
     "Objecte a 200 píxels a l'esquerra de la lent, just a 2F, d'alçada 0, un punt sobre "
     "l'eix. Distància focal de 100 píxels. Imatge real (augment −1), d'alçada 0, un punt "
     "sobre l'eix, a 200 píxels a la dreta de la lent, a l'altra banda de la lent."},
    {"below the axis", 100, -50, 300, 100,
     "Objecte a 200 píxels a l'esquerra de la lent, just a 2F, de 50 píxels d'alçada, per "
     "sota de l'eix. Distància focal de 100 píxels. Imatge real, invertida i de la mateixa mida "
     "(augment −1), de 50 píxels d'alçada, per damunt de l'eix, a 200 píxels a la dreta de la "
     "lent, a l'altra banda de la lent."},
    // 40300 * 100 / 40200 = 100.25; magnification -0.0024876; height 0.12.
    {"object far off to the left", -40000, 50, 300, 100,
     "Objecte a 40.300 píxels a l'esquerra de la lent, més enllà de 2F, de 50 píxels "
     "d'alçada, per damunt de l'eix. Distància focal de 100 píxels. Imatge real, invertida i "
     "més petita (augment −0,0025), de 0 píxels d'alçada, per sota de l'eix, a 100 píxels a la "
     "dreta de la lent, a l'altra banda de la lent."},
    {"a tall object, lens and object one pixel past the closest they may be", 298, 12345678, 300, 1,
     "Objecte a 2 píxels a l'esquerra de la lent, just a 2F, d'uns 12,3 milions de píxels "
     "d'alçada, per damunt de l'eix. Distància focal d'1 píxel. Imatge real, invertida i de "
     "la mateixa mida (augment −1), d'uns 12,3 milions de píxels d'alçada, per sota de l'eix, "
     "a 2 píxels a la dreta de la lent, a l'altra banda de la lent."},
};

TEST(SceneDescription, WhatATeacherSays)
{
    for (const Scene& sc : kScenes) {
        SCOPED_TRACE(sc.name);
        BenchState s;
        InitBench(s);
        s.ObjectX = sc.objectX;
        s.ObjectHeight = sc.objectHeight;
        s.LensX = sc.lensX;
        s.FocalLength = sc.focalLength;
        const std::string text = DescribeScene(s, SceneOptions{});
        const std::string want = std::string(sc.text) + kOptionsAtStart;
        EXPECT_EQ(text, want);
    }
}

// The focal point dragged far off: 200 * 1e7 / (200 - 1e7) = -200.004. The
// image, a hair taller than the object, is not called the same size.
TEST(SceneDescription, ALongFocalLengthGivesAnImageAHairLarger)
{
    BenchState s;
    InitBench(s);
    s.FocalLength = 1e7;
    const std::string text = DescribeScene(s, {});
    EXPECT_NE(text.find("Distància focal de 10 milions de píxels. Imatge virtual, dreta i més "
                        "gran (augment 1,00002), de 50 píxels d'alçada"),
              std::string::npos)
        << text;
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

// The words follow the same construction as the picture: the image's side and
// kind agree with what ComputeImage finds, and the state is left untouched.
TEST(SceneDescription, AgreesWithTheConstructionAndLeavesTheStateAlone)
{
    for (double objectX = -500; objectX < 299; objectX += 7) {
        BenchState s;
        InitBench(s);
        s.ObjectX = objectX;
        s.ImageX = 12345;
        s.ImageTipY = 17;
        const std::string text = DescribeScene(s, {});
        EXPECT_EQ(s.ImageX, 12345);
        EXPECT_EQ(s.ImageTipY, 17);
        BenchState drawn = s;
        if (!ComputeImage(drawn)) {
            EXPECT_NE(text.find("No hi ha imatge"), std::string::npos) << objectX;
            continue;
        }
        const bool isVirtual = IsVirtualImage(drawn);
        EXPECT_NE(text.find(isVirtual ? "Imatge virtual, dreta" : "Imatge real, invertida"),
                  std::string::npos)
            << objectX << ": " << text;
        EXPECT_EQ(text.find("fora del banc") != std::string::npos, !ImageLabelFits(drawn))
            << objectX;
    }
}

}  // namespace
}  // namespace optica
