/*
 * Turns pairs of scenes into facts and checks the short text that DescribeChange makes of the
 * difference. Each row of the table holds a scene before, a scene after and the words expected,
 * and one test runs them all. A change of option, of the object's zone, of the kind of image or of
 * its visibility is told as such; the bare numbers come when nothing broader has changed, or when
 * the measurements are switched on.
 */
#include <gtest/gtest.h>

#include <string>

#include "bench/bench_state.h"
#include "bench/scene_change.h"
#include "bench/scene_description.h"

namespace optica {
namespace {

// The start-up bench with a few values changed, and the menu's options.
struct Bench {
    // These repeat InitBench's values, because FactsOf writes each of them over the bench; one
    // that differed would alter every row that leaves it out.
    double objectX = 100;
    double objectHeight = 50;
    double axisY = 175;
    double focalLength = 100;
    bool trama = false;
    bool feixos = true;
    bool mesures = false;
    bool tercerRaig = false;
    bool punts2f = false;
};

SceneFacts FactsOf(const Bench& b)
{
    BenchState s;
    InitBench(s);
    s.ObjectX = b.objectX;
    s.ObjectHeight = b.objectHeight;
    s.AxisY = b.axisY;
    s.FocalLength = b.focalLength;
    // Qualified, to name the library's function and not this helper of the same name.
    return optica::FactsOf(s, {.trama = b.trama,
                               .feixos = b.feixos,
                               .mesures = b.mesures,
                               .tercerRaig = b.tercerRaig,
                               .punts2f = b.punts2f});
}

struct Change {
    const char* name;
    Bench before;
    // Built from the defaults, not from the scene before: a value that should stay changed has to
    // be given again, as objectX 200 is in the row of the taller object.
    Bench after;
    // Empty when nothing should be said. Visibility follows the 563-pixel window: objectX 138 puts
    // the image at 300 + 162 * 100 / 62 = 561, still inside, and 150 puts it at 300 + 150 * 100 /
    // 50 = 600, outside.
    const char* said;
};

// The lens stays at 300: the focal point on the object's side is at 200, twice
// the focal length at 100.
const Change kChanges[] = {
    {"the grid on", {}, {.trama = true}, "Trama activada."},
    {"the rays off", {}, {.feixos = false}, "Feixos de llum desactivats."},
    // The numbers follow, now in the strip's convention.
    {"the measurements on",
     {},
     {.mesures = true},
     "Mesures activades. Imatge a s prima igual a 8,0 centímetres, d'alçada y prima igual a "
     "menys 2,0 centímetres (beta igual a menys 1,00)."},
    {"the third ray and the 2F points on",
     {},
     {.tercerRaig = true, .punts2f = true},
     "Tercer raig activat. Punts 2F activats."},
    {"past twice the focal length",
     {},
     {.objectX = 115},
     "Objecte entre una i dues distàncies focals: ara la imatge és real, invertida i més gran."},
    {"onto the focal point",
     {.objectX = 115},
     {.objectX = 200},
     "Objecte just al focus de l'esquerra: ara no hi ha imatge."},
    {"inside the focal length",
     {.objectX = 200},
     {.objectX = 238},
     "Objecte entre el focus de l'esquerra i la lent: ara la imatge és virtual, dreta i més gran."},
    {"from far right to far left, both out of sight",
     {.objectX = 199},
     {.objectX = 201},
     "Objecte entre el focus de l'esquerra i la lent: ara la imatge és virtual, dreta i més gran; "
     "no es veu, queda més a l'esquerra."},
    // Image at x 561, then at x 600.
    {"out of sight to the right",
     {.objectX = 138},
     {.objectX = 150},
     "Ara la imatge no es veu, queda més a la dreta."},
    {"back in sight", {.objectX = 150}, {.objectX = 138}, "Ara la imatge es veu sencera."},
    {"the axis low enough to cut the image",
     {},
     {.axisY = 280},
     "Ara la imatge es veu només en part, surt per baix."},
    {"the axis moved, the image still in sight: nothing", {}, {.axisY = 180}, ""},
    {"only the numbers",
     {.objectX = 60},
     {.objectX = 70},
     "Imatge a 177 píxels de la lent, de 38 píxels d'alçada (augment menys 0,77)."},
    {"only the numbers, of a point",
     {.objectX = -40000},
     {.objectX = -41000},
     "Imatge a 100 píxels de la lent, d'alçada 0 (augment menys 0,0024)."},
    {"the object flattened",
     {},
     {.objectHeight = 0},
     "Ara la imatge és real i és un punt sobre l'eix."},
    {"a point past twice the focal length",
     {.objectHeight = 0},
     {.objectX = 90, .objectHeight = 0},
     "Objecte a més de dues distàncies focals: ara la imatge és real i és un punt sobre l'eix."},
    {"a taller object with no image: nothing",
     {.objectX = 200},
     {.objectX = 200, .objectHeight = 60},
     ""},
    {"nothing at all", {}, {}, ""},
};

TEST(SceneChange, OneShortSentenceOfWhatChanged)
{
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.name);
        const SceneFacts before = FactsOf(c.before);
        const SceneFacts after = FactsOf(c.after);
        const std::string said = DescribeChange(before, after);
        EXPECT_EQ(said, c.said);
        // Nothing is told that the whole description would not show changed.
        if (DescribeScene(before) == DescribeScene(after)) {
            // This holds one way only: a taller object at the focal point changes the whole
            // description, yet no sentence is made for it.
            EXPECT_EQ(said, "");
        }
    }
}

}  // namespace
}  // namespace optica
