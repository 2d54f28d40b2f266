// The bench beside a prediction: the image hidden until checked, the marker
// drawn in its own colour under the hint, and a worksheet picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/draw_bench.h"
#include "drawing/draw_picture.h"
#include "drawing/strip_layer.h"
#include "recording_surface.h"

namespace optica::test {
namespace {

struct Scene {
    const char* what;
    double objectX;
    bool feixos;
    bool hint;
};
constexpr Scene kScenes[] = {
    {"real", 100, true, false},
    {"virtual, with its construction", 250, true, true},
    {"virtual, rays off", 250, false, false},
    {"no image", 200, true, true},
};

BenchState BenchOf(const Scene& sc)
{
    BenchState s;
    InitBench(s);
    s.ObjectX = sc.objectX;
    s.HintVisible = sc.hint ? 1 : 0;
    s.HintX = 420;
    s.HintY = 60;
    return s;
}

std::vector<std::string> Drawn(const Scene& sc, bool prediccio, const Exercise* ex,
                               bool picture = false)
{
    RecordingSurface w(true, sc.feixos);
    w.SetChecked(MenuOption::Prediccio, prediccio);
    w.ClearCalls();
    BenchState s = BenchOf(sc);
    if (picture) {
        ex != nullptr ? DrawPicture(s, w, *ex) : DrawPicture(s, w);
    } else {
        ex != nullptr ? DrawBench(s, w, *ex) : DrawBench(s, w);
    }
    return w.Log();
}

bool Without(const std::string& line, const std::vector<std::string>& colours)
{
    return std::none_of(colours.begin(), colours.end(),
                        [&](const std::string& c) { return line.find(c) != std::string::npos; });
}

std::vector<std::string> Keep(const std::vector<std::string>& log,
                              const std::vector<std::string>& gone)
{
    std::vector<std::string> kept;
    std::copy_if(log.begin(), log.end(), std::back_inserter(kept),
                 [&](const std::string& l) { return Without(l, gone); });
    return kept;
}

Exercise WithMarker(bool checked)
{
    Exercise ex;
    ex.prediction.marker = BenchPoint{480, 240};
    ex.prediction.checked = checked;
    ex.fixed.lens = true;
    return ex;
}

const std::vector<std::string> kMarker{"line 475,235 485,245 purple",
                                       "line 475,245 485,235 purple"};

TEST(PredictionDrawing, WithoutPredictionTheBenchIsDrawnAsEver)
{
    for (const Scene& sc : kScenes) {
        for (const bool checked : {false, true}) {
            const Exercise ex = WithMarker(checked);
            EXPECT_EQ(Drawn(sc, false, &ex), Drawn(sc, false, nullptr)) << sc.what;
            EXPECT_EQ(Drawn(sc, false, &ex, true), Drawn(sc, false, nullptr, true)) << sc.what;
        }
        // With no exercise given: a prediction not yet checked, no marker.
        const Exercise none;
        EXPECT_EQ(Drawn(sc, true, nullptr), Drawn(sc, true, &none)) << sc.what;
    }
}

TEST(PredictionDrawing, UncheckedTheImageAndTheRaysAreHiddenAndTheMarkerShows)
{
    for (const Scene& sc : kScenes) {
        const Exercise ex = WithMarker(false);
        const std::vector<std::string> shown = Drawn(sc, true, &ex);
        const std::vector<std::string> full = Drawn(sc, false, nullptr);
        // Everything but the optics, which the image's red and the rays' green draw.
        const auto objectEnd = std::find(full.begin(), full.end(), "print Objecte");
        ASSERT_NE(objectEnd, full.end());
        std::vector<std::string> want(full.begin(), objectEnd + 1);
        want.insert(want.end(), kMarker.begin(), kMarker.end());
        if (sc.hint) {
            want.insert(want.end(), {"fore red", "x 420", "y 60",
                                     std::string("print ") + "Prem botó esquerra i arrossega"});
        }
        EXPECT_EQ(shown, want) << sc.what;

        // With no marker placed, nothing of it.
        Exercise none;
        EXPECT_EQ(Keep(Drawn(sc, true, &none), {}), Keep(want, {"purple"})) << sc.what;
        // A worksheet: neither the image nor the marker, nor the hint.
        EXPECT_EQ(Drawn(sc, true, &ex, true), Keep(Drawn(sc, true, &none, true), {})) << sc.what;
        EXPECT_EQ(Keep(Drawn(sc, true, &ex, true), {"purple"}), Drawn(sc, true, &ex, true));
    }
}

TEST(PredictionDrawing, CheckedTheImageShowsWithTheMarkerUnderTheHint)
{
    for (const Scene& sc : kScenes) {
        const Exercise ex = WithMarker(true);
        const std::vector<std::string> shown = Drawn(sc, true, &ex);
        EXPECT_EQ(Keep(shown, {"purple"}), Drawn(sc, false, nullptr)) << sc.what;
        const auto marker = std::search(shown.begin(), shown.end(), kMarker.begin(), kMarker.end());
        ASSERT_NE(marker, shown.end()) << sc.what;
        const auto hint = std::find(shown.begin(), shown.end(),
                                    std::string("print ") + "Prem botó esquerra i arrossega");
        EXPECT_EQ(hint != shown.end(), sc.hint);
        EXPECT_LT(marker, hint);
        // The picture after the check: image and marker, no hint.
        const std::vector<std::string> picture = Drawn(sc, true, &ex, true);
        EXPECT_EQ(Keep(picture, {"purple"}), Drawn(sc, false, nullptr, true)) << sc.what;
        EXPECT_NE(std::search(picture.begin(), picture.end(), kMarker.begin(), kMarker.end()),
                  picture.end());
    }
}

// Every lesson tool on: the third ray goes with the others, and the strip
// keeps the image's numbers to itself until the check.
TEST(PredictionDrawing, TheLessonsToolsHideWhatWouldGiveTheImageAway)
{
    for (const Scene& sc : kScenes) {
        for (const bool checked : {false, true}) {
            const auto log = [&](bool prediccio, bool hideStrip, bool stripOnly) {
                RecordingSurface w(true, sc.feixos);
                for (const MenuOption item :
                     {MenuOption::Mesures, MenuOption::TercerRaig, MenuOption::Punts2F}) {
                    w.SetChecked(item, true);
                }
                w.SetChecked(MenuOption::Prediccio, prediccio);
                w.ClearCalls();
                BenchState s = BenchOf(sc);
                if (stripOnly) {
                    DrawStrip(s, w, hideStrip);
                } else {
                    DrawBench(s, w, WithMarker(checked));
                }
                return w.Log();
            };
            const std::vector<std::string> shown = log(true, false, false);
            const std::vector<std::string> strip = log(true, !checked, true);
            EXPECT_NE(std::search(shown.begin(), shown.end(), strip.begin(), strip.end()),
                      shown.end())
                << sc.what;
            if (checked) {
                EXPECT_EQ(Keep(shown, {"purple"}), log(false, false, false)) << sc.what;
            } else {
                // No ray, and red only for the hint, never for an image.
                EXPECT_EQ(Keep(shown, {"green"}), shown) << sc.what;
                EXPECT_EQ(std::count(shown.begin(), shown.end(), "fore red"), sc.hint ? 1 : 0);
                EXPECT_EQ(std::count(shown.begin(), shown.end(), "print Imatge"), 0);
            }
        }
    }
}

TEST(PredictionDrawing, TheHiddenImageIsStillFound)
{
    BenchState hidden;
    InitBench(hidden);
    BenchState drawn = hidden;
    RecordingSurface w;
    w.SetChecked(MenuOption::Prediccio, true);
    DrawBench(hidden, w, Exercise{});
    DrawBench(drawn, w);
    EXPECT_EQ(hidden.ImageX, drawn.ImageX);
    EXPECT_EQ(hidden.ImageTipY, drawn.ImageTipY);
}

}  // namespace
}  // namespace optica::test
