// The window's drawing against the plain reference drawing, pixel for pixel,
// over chosen and fuzzed bench states and at several pixel ratios: whatever
// shortcut the window's services take must not change a single pixel.
#include <gtest/gtest.h>
#include <QAction>
#include <QImage>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "bench/client_area.h"
#include "drawing/bench_layers.h"
#include "drawing/draw_bench.h"
#include "drawing/menu_options.h"
#include "event_harness.h"
#include "recording_surface.h"
#include "reference_painter.h"
#include "shell/bench_view.h"
#include "shell/form1.h"

namespace optica::fuzz {
namespace {

// Paints the widget over `image`, which is reused: fresh images of this size
// cost more in page faults than the paints themselves.
QImage& Render(QWidget& widget, qreal ratio, std::map<qreal, QImage>& images)
{
    QImage& image = images[ratio];
    const QSize size(qRound(widget.width() * ratio), qRound(widget.height() * ratio));
    if (image.size() != size) {
        image = QImage(size, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
    }
    image.fill(Qt::magenta);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class SameAsReference : public ::testing::Test {
protected:
    void SetUp() override { window.show(); }

    // Empty when both drawings agree, otherwise where they differ.
    std::string Compare(const BenchState& s, bool trama, bool feixos, qreal ratio)
    {
        return Compare(s, SceneOptions{.trama = trama, .feixos = feixos}, ratio);
    }

    std::string Compare(const BenchState& s, const SceneOptions& options, qreal ratio)
    {
        window.bench() = s;
        for (const MenuOption item : AllMenuOptions) {
            window.benchView().services().SetChecked(item, MarkOf(options, item));
        }
        window.benchView().resize(ClientWidth, ClientHeightWith(options.mesures));
        reference.Show(s, options);
        const QImage& got = Render(window.benchView(), ratio, gotImages);
        const QImage& want = Render(reference, ratio, wantImages);
        if (got == want) {
            return {};
        }
        std::ostringstream out;
        int differing = 0;
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                if (got.pixel(x, y) != want.pixel(x, y) && differing++ == 0) {
                    out << "first difference at device pixel " << x << ',' << y << ": "
                        << QColor(got.pixel(x, y)).name().toStdString() << " instead of "
                        << QColor(want.pixel(x, y)).name().toStdString();
                }
            }
        }
        out << "; " << differing << " pixels differ at ratio " << ratio << ", grid "
            << options.trama << ", rays " << options.feixos << ", strip " << options.mesures
            << ", third ray " << options.tercerRaig << ", 2F " << options.punts2f << ", state "
            << Describe(s);
        return out.str();
    }

    Form1 window;
    test::ReferenceView reference;
    // Two maps are needed: with a shared one, got and want would be the same image and every
    // comparison would pass.
    std::map<qreal, QImage> gotImages;
    std::map<qreal, QImage> wantImages;
};

BenchState Defaults()
{
    BenchState s;
    InitBench(s);
    return s;
}

TEST_F(SameAsReference, ChosenScenes)
{
    struct Case {
        const char* name;
        void (*change)(BenchState&);
    };
    // Each change applies to a fresh default state, so fields a case doesn't set keep their
    // InitBench values.
    const Case cases[] = {
        {"defaults", [](BenchState&) {}},
        {"virtual image with construction and hint",
         [](BenchState& s) {
             s.ObjectX = 250;
             s.HintVisible = 1;
             s.HintX = 310;
             s.HintY = 260;
         }},
        {"zero-length object stem", [](BenchState& s) { s.ObjectHeight = 0; }},
        {"object below the axis", [](BenchState& s) { s.ObjectHeight = -40; }},
        {"image tip at the 16-bit limit",
         [](BenchState& s) {
             // The object is 4801 from the lens, one pixel more than the focal length. By the thin
             // lens equation the image lies 4800 * 4801 / 1, about 23 million pixels away, far
             // past 32767.
             s.LensX = 5000;
             s.FocalLength = 4800;
             s.ObjectX = 199;
         }},
        {"virtual image far left", [](BenchState& s) { s.ObjectX = 201; }},
        {"real image far right", [](BenchState& s) { s.ObjectX = 199; }},
        {"no parallel ray", [](BenchState& s) { s.FocalLength = 1; }},
        {"fractional positions",
         [](BenchState& s) {
             // Quarters and halves are exact in binary, so these offsets reach the drawing without
             // rounding.
             s.AxisY = 175.25;
             s.LensX = 300.5;
             s.ObjectX = 99.75;
             s.ObjectHeight = 50.5;
             s.FocalLength = 100.25;
         }},
        {"everything on the client area's edges",
         [](BenchState& s) {
             // The last column and row of a 563 by 316 area are 562 and 315. The object also sits
             // exactly one focal length from the lens.
             s.AxisY = 315;
             s.LensX = 562;
             s.ObjectX = 0;
             s.FocalLength = 562;
             s.HintVisible = 1;
             s.HintX = 562;
             s.HintY = 315;
         }},
        {"just outside the edges",
         [](BenchState& s) {
             s.AxisY = 316;
             s.LensX = 563;
             s.ObjectX = -1;
             s.ObjectHeight = 317;
             s.HintVisible = 1;
             s.HintX = -1;
             s.HintY = -1;
         }},
        {"axis and lens millions of pixels away",
         [](BenchState& s) {
             s.AxisY = -3e6;
             s.LensX = 4e6;
             s.ObjectX = -2e6;
             s.ObjectHeight = -1e6;
             s.FocalLength = 1e6;
         }},
        {"coordinates beyond 32 bits",
         [](BenchState& s) {
             // 5e9 exceeds even an unsigned 32-bit integer and -3e9 lies below the signed range,
             // while -32768 is the lowest 16-bit value.
             s.AxisY = 5e9;
             s.LensX = 1e10;
             s.ObjectX = -3e9;
             s.FocalLength = 7e9;
             s.HintVisible = 1;
             s.HintX = 4e9;
             s.HintY = -32768;
         }},
    };
    for (const Case& c : cases) {
        BenchState s = Defaults();
        c.change(s);
        for (const bool trama : {false, true}) {
            for (const bool feixos : {false, true}) {
                for (const qreal ratio : {1.0, 1.5, 2.0}) {
                    // Twelve comparisons per case. EXPECT lets the remaining ones run after a
                    // mismatch, so one run shows every affected combination.
                    EXPECT_EQ(Compare(s, trama, feixos, ratio), "") << c.name;
                }
            }
        }
    }
}

// What the compared scenes held: how many of them had each kind of drawing
// that the window's services treat apart.
struct SceneMix {
    int fractional = 0;  // a solid segment along a row or column, off the whole pixels
    int far = 0;         // a segment ending beyond where the services clip it themselves
    int dotted = 0;      // the construction of a virtual image
    int hint = 0;
    int grid = 0;
    int realImage = 0;
    int virtualImage = 0;
};

// Draws the scene again on a recording surface and sorts it by what was recorded. Each kind adds
// at most one per scene, however many segments match, and one scene can count under several kinds.
void Tally(BenchState s, bool trama, bool feixos, SceneMix& mix)
{
    test::RecordingSurface surface(trama, feixos);
    DrawBench(s, surface);
    bool fractional = false, far = false, dotted = false;
    const auto whole = [](float v) { return v == std::floor(v); };
    for (const auto& g : surface.Segments()) {
        for (const float v : {g.x1, g.y1, g.x2, g.y2}) {
            // One coordinate beyond 1048576 in either direction is enough.
            far = far || std::abs(v) > float(1 << 20);
        }
        if (g.style == DrawStyle::Dotted) {
            // Dotted segments never count as fractional. A solid horizontal at y 175.25 does, but
            // a slanted ray with fractional ends doesn't.
            dotted = true;
        } else if ((g.x1 == g.x2 || g.y1 == g.y2) &&
                   !(whole(g.x1) && whole(g.y1) && whole(g.x2) && whole(g.y2))) {
            fractional = true;
        }
    }
    bool hint = false, real = false, virtualImage = false;
    for (const auto& t : surface.Texts()) {
        hint = hint || t.text == HintText;
        // The match is exact, so a virtual image's label is not counted as a real one too.
        real = real || t.text == "Imatge";
        virtualImage = virtualImage || t.text == "Imatge virtual";
    }
    mix.fractional += int{fractional};
    mix.far += int{far};
    mix.dotted += int{dotted};
    mix.hint += int{hint};
    mix.grid += int{trama};
    mix.realImage += int{real};
    mix.virtualImage += int{virtualImage};
}

TEST_F(SameAsReference, FuzzedScenes)
{
    // One seeded source feeds the harness and the option choices below, so adding or reordering a
    // draw changes every later scene and may shift the counts checked at the end.
    SeededSource src(20240612);
    EventHarness harness;
    SceneMix mix;
    std::set<std::tuple<double, double, double, double, double>> states;
    constexpr int kSessions = 60;
    constexpr int kEventsPerSession = 20;
    constexpr int kScenes = kSessions * kEventsPerSession;
    for (int session = 0; session < kSessions; ++session) {
        harness.Start(src);
        for (int i = 0; i < kEventsPerSession; ++i) {
            harness.Apply(harness.NextEvent(src));
            // Drawn once per scene, outside the ratio loop, so both ratios and the tally see the
            // same options.
            const bool trama = src.OneIn(2);
            const bool feixos = !src.OneIn(4);
            for (const qreal ratio : {1.0, 2.0}) {
                const std::string difference = Compare(harness.state(), trama, feixos, ratio);
                // Stops at the first mismatch, while the history still ends with the event that
                // led to it.
                ASSERT_EQ(difference, "") << harness.History();
            }
            const BenchState& s = harness.state();
            Tally(s, trama, feixos, mix);
            // The hint is left out, so scenes that differ only in it count as one state.
            states.insert({s.AxisY, s.LensX, s.ObjectX, s.ObjectHeight, s.FocalLength});
        }
    }
    // Agreement over scenes that all look alike would prove little: each kind
    // of drawing is in at least one scene in twenty, and the states vary.
    const std::pair<const char*, int> seen[] = {
        {"fractional segments", mix.fractional},
        {"far segments", mix.far},
        {"dotted constructions", mix.dotted},
        {"hints", mix.hint},
        {"grids", mix.grid},
        {"real images", mix.realImage},
        {"virtual images", mix.virtualImage},
    };
    for (const auto& [what, scenes] : seen) {
        // With 60 * 20 = 1200 scenes, each kind needs at least 60, and the states below at least
        // 120 distinct ones.
        EXPECT_GE(scenes, kScenes / 20) << what;
    }
    EXPECT_GE(states.size(), std::size_t{kScenes / 10}) << "distinct bench states";
}

// The lesson's tools on: the strip's numbers, the third ray, the 2F marks.
// Each scene is painted twice at 1:1, since the window's services copy a text
// they printed in the paint before from a picture of it, where nothing else
// has been drawn under it.
TEST_F(SameAsReference, LessonTools)
{
    SeededSource src(20270102);
    EventHarness harness;
    constexpr int kSessions = 12;
    constexpr int kEventsPerSession = 10;
    for (int session = 0; session < kSessions; ++session) {
        harness.Start(src);
        for (int i = 0; i < kEventsPerSession; ++i) {
            harness.Apply(harness.NextEvent(src));
            const SceneOptions options{.trama = src.OneIn(2),
                                       .feixos = !src.OneIn(4),
                                       .mesures = !src.OneIn(4),
                                       .tercerRaig = src.OneIn(2),
                                       .punts2f = src.OneIn(2)};
            for (const qreal ratio : {1.0, 1.0, 1.5}) {
                const std::string difference = Compare(harness.state(), options, ratio);
                ASSERT_EQ(difference, "") << harness.History();
            }
        }
    }
}

}  // namespace
}  // namespace optica::fuzz
