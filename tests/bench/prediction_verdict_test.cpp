/*
 * Compares a student's marker with the tip of the image and checks the Catalan sentence that comes
 * back, word for word. PredictionVerdict only words the result; CheckPrediction also sets the
 * prediction's checked flag, unless a marker is still wanted. The expected points follow from the
 * thin lens: with the lens at 300, the axis at 175 and a focal length of 100, an object at 100 has
 * its image at 500.
 */
#include "bench/prediction_verdict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace optica {
namespace {

// The start-up bench: the object at twice the focal length, its image real,
// inverted and as large, its tip at (500, 225).
BenchState Bench(double objectX = 100, double height = 50)
{
    BenchState s;
    // Lens, axis and focal length stay as InitBench sets them; the markers and distances below
    // rest on those values.
    InitBench(s);
    s.ObjectX = objectX;
    s.ObjectHeight = height;
    return s;
}

TEST(PredictionVerdict, SaysHowFarAndWhatWasRight)
{
    struct Case {
        const char* what;
        BenchState bench;
        BenchPoint marker;
        // Chooses the unit. 25 pixels make one centimetre, so an offset of 10 pixels reads as 0,4
        // cm or as 10 píxels.
        bool mesures;
        std::string verdict;
    };
    const std::string at = "La predicció és a ";
    // The distance is the straight line to the tip: from (200, 125) to (500, 225) it is the root
    // of 300² + 100², 316.2 pixels or 12,6 cm. The side of the lens tells real from virtual, and a
    // marker on the lens itself does not count as predicting a real image. The side of the axis,
    // against the object's own side, tells upright from inverted. An object of height 0 has a
    // point for an image, so only real or virtual is judged, even with the marker off the axis.
    const std::vector<Case> cases{
        {"on the tip",
         Bench(),
         {500, 225},
         true,
         at + "0,0 cm de la imatge: real i invertida, com has previst."},
        {"near",
         Bench(),
         {510, 225},
         true,
         at + "0,4 cm de la imatge: real i invertida, com has previst."},
        {"near, in pixels",
         Bench(),
         {510, 225},
         false,
         at + "10 píxels de la imatge: real i invertida, com has previst."},
        {"one pixel off",
         Bench(),
         {500, 226},
         false,
         at + "1 píxel de la imatge: real i invertida, com has previst."},
        {"on the wrong side of the axis",
         Bench(),
         {500, 125},
         true,
         at + "4,0 cm de la imatge: real, com has previst, però invertida, no dreta."},
        {"on the axis",
         Bench(),
         {500, 175},
         true,
         at + "2,0 cm de la imatge: real, com has previst, però invertida, i no sobre l'eix."},
        {"on the object's side of the lens",
         Bench(),
         {200, 225},
         true,
         at + "12,0 cm de la imatge: invertida, com has previst, però real: es forma a l'altre "
              "costat de la lent."},
        {"far, all wrong",
         Bench(),
         {200, 125},
         true,
         at + "12,6 cm de la imatge: real i invertida, no com has previst: es forma a l'altre "
              "costat de la lent."},
        {"on the lens",
         Bench(),
         {300, 225},
         false,
         at + "200 píxels de la imatge: invertida, com has previst, però real: es forma a "
              "l'altre costat de la lent."},
        {"object below the axis, right",
         Bench(100, -50),
         {500, 125},
         true,
         at + "0,0 cm de la imatge: real i invertida, com has previst."},
        {"object below the axis, below it",
         Bench(100, -50),
         {500, 225},
         true,
         at + "4,0 cm de la imatge: real, com has previst, però invertida, no dreta."},
        // Inside the focal length: virtual, upright, twice as large, tip at (200, 75).
        {"virtual, right",
         Bench(250),
         {200, 75},
         true,
         at + "0,0 cm de la imatge: virtual i dreta, com has previst."},
        {"virtual, across the lens",
         Bench(250),
         {400, 75},
         true,
         at + "8,0 cm de la imatge: dreta, com has previst, però virtual: es forma al mateix "
              "costat de la lent que l'objecte."},
        {"virtual, all wrong",
         Bench(250),
         {400, 275},
         false,
         at + "283 píxels de la imatge: virtual i dreta, no com has previst: es forma al "
              "mateix costat de la lent que l'objecte."},
        {"a point of an object",
         Bench(100, 0),
         {502, 175},
         true,
         at + "0,1 cm de la imatge: real, com has previst."},
        {"a point, across the lens",
         Bench(100, 0),
         {250, 160},
         true,
         at + "10,0 cm de la imatge: real, no com has previst: es forma a l'altre costat de la "
              "lent."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PredictionVerdict(c.bench, c.marker, c.mesures), c.verdict) << c.what;
    }
}

TEST(PredictionVerdict, SaysWhenThereIsNothingToCompare)
{
    // The object at the focal point: the rays leave the lens parallel.
    for (const bool mesures : {false, true}) {
        // The object is 100 from the lens, which is the focal length. This message takes
        // precedence over the one about a missing marker, so it is the same with or without one,
        // and in either unit.
        EXPECT_EQ(PredictionVerdict(Bench(200), BenchPoint{500, 100}, mesures),
                  "No es forma cap imatge: l'objecte és al focus, i els raigs surten de la lent "
                  "paral·lels.");
        EXPECT_EQ(PredictionVerdict(Bench(200), std::nullopt, mesures),
                  "No es forma cap imatge: l'objecte és al focus, i els raigs surten de la lent "
                  "paral·lels.");
    }
    EXPECT_EQ(PredictionVerdict(Bench(), std::nullopt, true),
              "No has posat cap marca: prem el banc allà on creus que es formarà la punta de la "
              "imatge.");
}

TEST(PredictionVerdict, CheckingShowsTheImageAndTellsTheVerdict)
{
    Prediction p;
    p.marker = BenchPoint{510, 225};
    EXPECT_EQ(CheckPrediction(Bench(), p, true),
              "La predicció és a 0,4 cm de la imatge: real i invertida, com has previst.");
    EXPECT_TRUE(p.checked);

    // With no marker there is nothing to check: the image stays hidden while
    // the student is told to place one. Where no image forms, nothing is
    // left to hide.
    Prediction none;
    // rfind from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(CheckPrediction(Bench(), none, true).rfind("No has posat cap marca", 0), 0u);
    EXPECT_FALSE(none.checked);
    EXPECT_EQ(CheckPrediction(Bench(200), none, true).rfind("No es forma cap imatge", 0), 0u);
    EXPECT_TRUE(none.checked);
}

TEST(PredictionVerdict, CentimetresWithOneDecimal)
{
    // Pixels are divided by 25 and rounded to one decimal: 1.2 gives 0.048 and reads 0,0, while
    // 1.25 gives 0.05 and reads 0,1. The comma marks decimals and the point thousands, so 30862.5
    // reads 1.234,5.
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0,0 cm"},    {1.2, "0,0 cm"},         {1.25, "0,1 cm"},         {24.9, "1,0 cm"},
        {-50, "-2,0 cm"}, {30862.5, "1.234,5 cm"}, {25e6, "1.000.000,0 cm"},
    };
    for (const auto& [pixels, words] : cases) {
        EXPECT_EQ(SayCentimetres(pixels), words) << pixels;
    }
}

}  // namespace
}  // namespace optica
