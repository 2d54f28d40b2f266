#include <gtest/gtest.h>

#include <string>

#include "bench/scene_description.h"
#include "drawn_words.h"
#include "scene.h"

namespace optica::test {
namespace {

// A scene, what the words say of its image, and whether its label is drawn;
// the rest of the words is checked against the recorded drawing.
struct Case {
    const char* name;
    double axisY = 175;
    double objectX = 100;
    double objectHeight = 50;
    double lensX = 300;
    double focalLength = 100;
    const char* said = "";
    bool labelled = true;
};

const Case kCases[] = {
    {"start-up", 175, 100, 50, 300, 100,
     "de 50 píxels d'alçada, per sota de l'eix, a 200 píxels a la dreta de la lent, a l'altra "
     "banda de la lent. Trama"},
    // Image 150 to the right, magnification -0.5: the tip's y 178.5 rounds to
    // the even 178, so 2 pixels are drawn, not 3.
    {"a half pixel rounds to even", 176, 100, 5, 400, 100,
     "Imatge real, invertida i més petita (augment menys 0,5), de 2 píxels d'alçada, per sota"},
    // Magnification -0.0025: the tip lands 0.12 below the axis, on it.
    {"less than half a pixel tall: a point", 175, -40000, 50, 300, 100,
     "(augment menys 0,0025), d'alçada 0, un punt sobre l'eix, a 100 píxels a la dreta"},
    {"an object of height 0", 175, 100, 0, 300, 100,
     "Imatge real (augment menys 1), d'alçada 0, un punt sobre l'eix"},
    // The last column of the client area, and the first one past it.
    {"in the last column", 175, 162, 50, 362, 100,
     "a 200 píxels a la dreta de la lent, a l'altra banda de la lent. Trama"},
    {"just past the right edge", 175, 163, 50, 363, 100,
     "a 200 píxels a la dreta de la lent, a l'altra banda de la lent; no es veu, queda més a "
     "la dreta."},
    {"at x 600, inside the bench, outside the window", 175, 150, 50, 300, 100,
     "de 100 píxels d'alçada, per sota de l'eix, a 300 píxels a la dreta de la lent, a l'altra "
     "banda de la lent; no es veu, queda més a la dreta."},
    {"beyond the bench's end", 175, 199, 50, 300, 100,
     "a 10.100 píxels a la dreta de la lent, a l'altra banda de la lent; no es veu, queda més a "
     "la dreta.",
     false},
    {"far to the left", 175, 201, 50, 300, 100,
     "a 9.900 píxels a l'esquerra de la lent, a la mateixa banda que l'objecte; no es veu, queda "
     "més a l'esquerra.",
     false},
    // A virtual image 300 to the left of the lens stands on column 0, seen,
    // but its label is left out from x 0 on.
    {"on the first column, unlabelled", 175, 250, 10, 300, 60,
     "de 60 píxels d'alçada, per damunt de l'eix, a 300 píxels a l'esquerra de la lent, a la "
     "mateixa banda que l'objecte. Trama",
     false},
    {"its tip below the window", 175, 100, 150, 300, 100,
     "de 150 píxels d'alçada, per sota de l'eix, a 200 píxels a la dreta de la lent, a l'altra "
     "banda de la lent; es veu només en part, surt per baix."},
    {"a virtual image through the top", 175, 250, 100, 300, 100,
     "Imatge virtual, dreta i més gran (augment 2), de 200 píxels d'alçada, per damunt de l'eix, "
     "a 100 píxels a l'esquerra de la lent, a la mateixa banda que l'objecte; es veu només en "
     "part, surt per dalt."},
    // The axis above the window, the tip below it.
    {"across the whole window", -50, 100, 200, 250, 100,
     "de 400 píxels d'alçada, per sota de l'eix, a 300 píxels a la dreta de la lent, a l'altra "
     "banda de la lent; es veu només en part, surt per dalt i per baix."},
    // The axis dragged below the window: the label stays on its line at the
    // top, the arrow is out of sight.
    {"the axis below the window", 400, 100, 50, 300, 100,
     "a l'altra banda de la lent; no es veu, queda més avall."},
    {"the axis above the window", -100, 100, -50, 300, 100,
     "a l'altra banda de la lent; no es veu, queda més amunt."},
    {"no image", 175, 200, 50, 300, 100, "No hi ha imatge", false},
};

TEST(SceneWords, SayWhatIsDrawn)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BenchState s = DefaultBench();
        s.AxisY = c.axisY;
        s.ObjectX = c.objectX;
        s.ObjectHeight = c.objectHeight;
        s.LensX = c.lensX;
        s.FocalLength = c.focalLength;
        const std::string words = DescribeScene(s, SceneOptions{});
        DrawnScene drawn;
        Draw(s, drawn);
        EXPECT_NE(words.find(c.said), std::string::npos) << words;
        EXPECT_EQ(WordsDisagreeWithDrawing(words, drawn.surface), "") << words;
        bool labelled = false;
        for (const auto& t : drawn.surface.Texts()) {
            labelled = labelled || t.text.starts_with("Imatge");
        }
        EXPECT_EQ(labelled, c.labelled);
    }
}

}  // namespace
}  // namespace optica::test
