#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_state.h"
#include "bench/client_area.h"
#include "bench/measurements.h"
#include "bench/scene_facts.h"
#include "drawing/bench_layers.h"
#include "drawing/draw_bench.h"
#include "recording_surface.h"
#include "scene.h"

namespace optica {
namespace {

using test::RecordingSurface;

struct Setup {
    double objectX = 100;
    double objectHeight = 50;
    double lensX = 300;
    double focalLength = 100;
    double axisY = 175;
};

BenchState BenchOf(const Setup& u)
{
    BenchState s = test::DefaultBench();
    s.ObjectX = u.objectX;
    s.ObjectHeight = u.objectHeight;
    s.LensX = u.lensX;
    s.FocalLength = u.focalLength;
    s.AxisY = u.axisY;
    return s;
}

RecordingSurface Drawn(BenchState s, std::initializer_list<MenuOption> on, bool feixos = true)
{
    RecordingSurface w(false, feixos);
    for (const MenuOption item : on) {
        w.SetChecked(item, true);
    }
    w.ClearCalls();
    DrawBench(s, w);
    return w;
}

// The first solid segment drawn in the current colour `colour`.
std::optional<RecordingSurface::Segment> First(const RecordingSurface& w, Rgb colour,
                                               std::size_t skip = 0)
{
    for (const auto& seg : w.Segments()) {
        if (!seg.explicitColour && seg.style == DrawStyle::Solid && seg.colour == colour &&
            skip-- == 0) {
            return seg;
        }
    }
    return std::nullopt;
}

// The strip's text that starts with `name`, e.g. "s′ = ".
std::string Cell(const RecordingSurface& w, const std::string& name)
{
    for (const auto& t : w.Texts()) {
        if (t.y >= ClientHeight && t.text.starts_with(name)) {
            return t.text.substr(name.size());
        }
    }
    return "(none)";
}

// "−8,0 cm" as -8.
double Number(std::string text)
{
    for (std::size_t at; (at = text.find("\u2212")) != std::string::npos;) {
        text.replace(at, std::string("\u2212").size(), "-");
    }
    for (char& c : text) {
        c = c == ',' ? '.' : c;
    }
    return std::strtod(text.c_str(), nullptr);
}

struct NumbersCase {
    const char* name;
    Setup setup;
    bool image = true;
};

const NumbersCase kNumberCases[] = {
    {"start-up: real, at 2F", {}},
    {"real, smaller", {60, 50}},
    {"real, larger", {115, 50}},
    {"virtual", {238, 50}},
    {"object at F: no image", {200, 50}, false},
    {"below the axis", {100, -50}},
    {"fractional, the tip rounded", {117.5, 37, 300, 80, 160.25}},
    {"a point on the axis", {120, 0}},
    {"far right, out of the window", {199, 50}},
    {"far left, virtual, out of the window", {201, 50}},
    {"beyond the bench's end", {950, 50, 1200, 100}},
    {"the tip held at the 16-bit limit", {298, 12345678, 300, 1}},
};

// Every number of the strip against the picture drawn with it: the object's
// stem, the lens, the focal tick and the image's stem as the window gets them,
// within the strip's rounding (a half either way; and the single
// precision of a far image's x).
TEST(Measurements, EveryNumberAgreesWithTheDrawing)
{
    constexpr double tenth = 0.05 + 1e-6;
    for (const auto& c : kNumberCases) {
        SCOPED_TRACE(c.name);
        const RecordingSurface w = Drawn(BenchOf(c.setup), {MenuOption::Mesures});
        const auto axis = First(w, Black);
        const auto focusTick = First(w, Black, 1);
        const auto lens = First(w, Brown);
        const auto object = First(w, Blue);
        const auto image = First(w, Red);
        ASSERT_TRUE(axis && focusTick && lens && object);
        const double lensX = lens->x1;
        EXPECT_NEAR(Number(Cell(w, "s = ")), (object->x1 - lensX) / 25, tenth);
        EXPECT_NEAR(Number(Cell(w, "f\u2032 = ")), (focusTick->x1 - lensX) / 25, tenth);
        EXPECT_NEAR(Number(Cell(w, "y = ")), (axis->y1 - object->y2) / 25, tenth);
        ASSERT_EQ(image.has_value(), c.image);
        if (!image) {
            EXPECT_EQ(Cell(w, "s\u2032 = "), NoImageText);
            EXPECT_EQ(Cell(w, "y\u2032 = "), NoImageText);
            EXPECT_EQ(Cell(w, "\u03b2 = "), NoImageText);
            continue;
        }
        const double sImage = (image->x1 - lensX) / 25;
        const double slack = tenth + 1e-6 * std::fabs(image->x1);
        EXPECT_NEAR(Number(Cell(w, "s\u2032 = ")), sImage, slack);
        EXPECT_NEAR(Number(Cell(w, "y\u2032 = ")), (axis->y1 - image->y2) / 25, tenth);
        EXPECT_NEAR(Number(Cell(w, "\u03b2 = ")), (image->x1 - lensX) / (object->x1 - lensX),
                    0.005 + 1e-6 * std::fabs(image->x1));
    }
}

TEST(Measurements, TheStartUpSceneAsTheTextbookWritesIt)
{
    const SceneFacts f = FactsOf(test::DefaultBench(), {});
    const std::array<std::string, 6> expected = {"s = \u22128,0 cm",       "s\u2032 = 8,0 cm",
                                                 "f\u2032 = 4,0 cm",       "y = 2,0 cm",
                                                 "y\u2032 = \u22122,0 cm", "\u03b2 = \u22121,00"};
    EXPECT_EQ(MeasurementCells(f, false), expected);
    EXPECT_EQ(LensEquationText(f, false),
              "1/s\u2032 \u2212 1/s = 1/8,0 \u2212 1/(\u22128,0) = 0,250 = 1/4,0 = 1/f\u2032");
    // The strip draws the same texts, below the bench.
    const RecordingSurface w = Drawn(test::DefaultBench(), {MenuOption::Mesures});
    std::vector<std::string> strip;
    for (const auto& t : w.Texts()) {
        if (t.y >= ClientHeight) {
            EXPECT_LT(t.y, ClientHeight + StripHeight);
            EXPECT_EQ(t.colour, Black);
            strip.push_back(t.text);
        }
    }
    std::vector<std::string> want(expected.begin(), expected.end());
    want.push_back(LensEquationText(f, false));
    EXPECT_EQ(strip, want);
}

// Where no image forms, the equation says why in numbers, and nothing reads
// as a division by zero.
TEST(Measurements, NoImageAtTheFocalPointIsSaidInWords)
{
    BenchState s = test::DefaultBench();
    s.ObjectX = 200;
    const SceneFacts f = FactsOf(s, {});
    const auto cells = MeasurementCells(f, false);
    EXPECT_EQ(cells[1], "s\u2032 = no es forma imatge");
    EXPECT_EQ(cells[4], "y\u2032 = no es forma imatge");
    EXPECT_EQ(LensEquationText(f, false),
              "1/s\u2032 = 1/f\u2032 + 1/s = 1/4,0 + 1/(\u22124,0) = 0: no es forma imatge");
    for (const auto& line : MeasurementLines(f, false)) {
        EXPECT_EQ(line.find("inf"), std::string::npos) << line;
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    }
}

// A focus or an object a pixel from the lens: the equation's lengths take the
// decimals that show them, and none reads as a division by zero; the cells
// keep their one decimal.
TEST(Measurements, NoDivisionByZeroAPixelFromTheLens)
{
    BenchState focus = test::DefaultBench();
    focus.FocalLength = 1;
    const SceneFacts f = FactsOf(focus, {});
    EXPECT_EQ(MeasurementCells(f, false)[2], "f\u2032 = 0,0 cm");
    const std::string equation = LensEquationText(f, false);
    EXPECT_NE(equation.find("= 1/0,04 = 1/f\u2032"), std::string::npos) << equation;

    BenchState object = test::DefaultBench();
    object.ObjectX = object.LensX - 1;
    for (const bool hidden : {false, true}) {
        const std::string text = LensEquationText(FactsOf(object, {}), hidden);
        EXPECT_NE(text.find("1/(\u22120,04)"), std::string::npos) << text;
        EXPECT_EQ(text.find("1/0,0 "), std::string::npos) << text;
        EXPECT_EQ(text.find("1/(\u22120,0)"), std::string::npos) << text;
    }
}

// For a prediction, the image's numbers and the equation's result are not
// shown, with an image or without one.
TEST(Measurements, HiddenImageNumbers)
{
    for (const double objectX : {100.0, 200.0, 238.0}) {
        BenchState s = test::DefaultBench();
        s.ObjectX = objectX;
        const SceneFacts f = FactsOf(s, {});
        const auto cells = MeasurementCells(f, true);
        EXPECT_EQ(cells[0], MeasurementCells(f, false)[0]);
        EXPECT_EQ(cells[1], "s\u2032 = ?");
        EXPECT_EQ(cells[4], "y\u2032 = ?");
        EXPECT_EQ(cells[5], "\u03b2 = ?");
        const std::string equation = LensEquationText(f, true);
        EXPECT_EQ(equation.find("imatge"), std::string::npos) << equation;
        EXPECT_EQ(equation.find("0,"), std::string::npos) << equation;
    }
}

TEST(Measurements, NumbersAsATextbookPrintsThem)
{
    EXPECT_EQ(LengthText(-0.04), "0,0 cm");  // no "−0,0"
    EXPECT_EQ(LengthText(404.0), "404,0 cm");
    EXPECT_EQ(LengthText(-0.96), "\u22121,0 cm");
    EXPECT_EQ(FactorText(-0.004), "0,00");
    EXPECT_EQ(FactorText(2.625), "2,63");  // a half away from zero, as by hand
    EXPECT_EQ(LengthText(12345678.96), "12345679,0 cm");
}

// The strip only while it is checked; with it, the grid stops at the bench's
// lower edge so that it runs under no number.
TEST(Strip, OnlyWhileCheckedAndTheGridAboveIt)
{
    const RecordingSurface off = Drawn(test::DefaultBench(), {MenuOption::Trama});
    for (const auto& t : off.Texts()) {
        EXPECT_LT(t.y, ClientHeight) << t.text;
    }
    const RecordingSurface on =
        Drawn(test::DefaultBench(), {MenuOption::Trama, MenuOption::Mesures});
    for (const auto& seg : on.Segments()) {
        if (seg.colour == Grey && !seg.explicitColour) {
            EXPECT_LE(std::max(seg.y1, seg.y2), ClientHeight);
        }
    }
    EXPECT_EQ(ClientHeightWith(false), ClientHeight);
    EXPECT_EQ(ClientHeightWith(true), ClientHeight + StripHeight);
}

// The strip covers what the bench draws past its lower edge (a low axis: the
// lens and the rays run on below it): its rows are blanked after the bench's
// layers and before its own lines and texts. Without it, nothing is.
TEST(Strip, CoversWhatTheBenchDrawsPastItsEdge)
{
    BenchState low = test::DefaultBench();
    low.AxisY = 290;
    const RecordingSurface on = Drawn(low, {MenuOption::Trama, MenuOption::Mesures});
    const auto& calls = on.calls();
    const auto clear = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
        return c.op == RecordingSurface::Op::ClearBelow;
    });
    ASSERT_NE(clear, calls.end());
    EXPECT_EQ(clear->y1, ClientHeight);
    bool pastTheEdge = false;
    for (auto c = calls.begin(); c != clear; ++c) {
        pastTheEdge |= c->op == RecordingSurface::Op::Line && std::max(c->y1, c->y2) > ClientHeight;
    }
    EXPECT_TRUE(pastTheEdge) << "the scene draws nothing the strip must cover";
    // The six numbers and the equation, all after it.
    EXPECT_EQ(std::count_if(clear, calls.end(),
                            [](const auto& c) { return c.op == RecordingSurface::Op::Print; }),
              7);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const auto& c) { return c.op == RecordingSurface::Op::ClearBelow; }),
              1);
    const RecordingSurface off = Drawn(low, {MenuOption::Trama});
    for (const auto& c : off.calls()) {
        EXPECT_NE(c.op, RecordingSurface::Op::ClearBelow);
    }
}

struct MarksCase {
    const char* name;
    Setup setup;
};

const MarksCase kMarkCases[] = {
    {"start-up", {}},
    {"a short focal length, the axis low", {100, 50, 300, 37, 290}},
    {"the axis on the label line", {100, 50, 300, 100, 20}},
    {"the axis just below it", {100, 50, 300, 100, 30}},
    {"the axis above the window", {100, 50, 300, 100, -60}},
};

// Ticks at LensX ± 2·FocalLength, and the four labels by their marks, never
// over the label line's texts.
TEST(TwoFocalPoints, MarksAndLabelsByEachFocalPoint)
{
    for (const auto& c : kMarkCases) {
        SCOPED_TRACE(c.name);
        const BenchState s = BenchOf(c.setup);
        const RecordingSurface plain = Drawn(s, {});
        const RecordingSurface w = Drawn(s, {MenuOption::Punts2F});
        const auto ticks = w.Segments();
        const auto tickAt = [&](double x) {
            const auto fx = static_cast<float>(x);
            for (const auto& seg : ticks) {
                if (seg.colour == Black && seg.x1 == fx && seg.x2 == fx &&
                    seg.y1 == static_cast<float>(s.AxisY - TickHalfLength) &&
                    seg.y2 == static_cast<float>(s.AxisY + TickHalfLength)) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(tickAt(s.LensX - 2 * s.FocalLength));
        EXPECT_TRUE(tickAt(s.LensX + 2 * s.FocalLength));
        EXPECT_EQ(ticks.size(), plain.Segments().size() + 2);
        struct Label {
            const char* text;
            double x;
        };
        const Label labels[] = {{"2F", s.LensX - 2 * s.FocalLength},
                                {"F", s.LensX - s.FocalLength},
                                {"F\u2032", s.LensX + s.FocalLength},
                                {"2F\u2032", s.LensX + 2 * s.FocalLength}};
        for (const auto& l : labels) {
            int found = 0;
            for (const auto& t : w.Texts()) {
                if (t.text != l.text) {
                    continue;
                }
                ++found;
                EXPECT_NEAR(t.x, l.x, 4) << l.text;
                EXPECT_LE(std::fabs(t.y - s.AxisY), 30) << l.text;
                // A text line is under 15 pixels: clear of the label line's.
                EXPECT_TRUE(t.y + 15 <= LabelY || t.y >= LabelY + 15) << l.text << " at " << t.y;
            }
            EXPECT_EQ(found, 1) << l.text;
        }
    }
}

struct RayCase {
    const char* name;
    double objectX;
    // The third ray's point on the lens; none where it is not drawn.
    std::optional<double> lensY;
    bool dotted = false;
};

// Start-up: tip (100, 125) through F (200, 175) meets the lens at 225, where
// the image's tip is. Virtual, object at 238: 125 + 62 / (62 − 100) · 50.
const RayCase kRayCases[] = {
    {"real", 100, 225.0},
    {"virtual, with its dotted extension", 238, 125 - 62.0 / 38 * 50, true},
    {"just outside F, far image", 199, 125 + 101.0 / 1 * 50},
    {"the tip straight above F: not drawn", 200, std::nullopt},
};

TEST(ThirdRay, ThroughTheObjectSideFocalPointThenParallel)
{
    for (const auto& c : kRayCases) {
        SCOPED_TRACE(c.name);
        BenchState s = test::DefaultBench();
        s.ObjectX = c.objectX;
        const auto green = [](const RecordingSurface& w, DrawStyle style) {
            std::vector<RecordingSurface::Segment> out;
            for (const auto& seg : w.Segments()) {
                if (seg.colour == Green && seg.style == style) {
                    out.push_back(seg);
                }
            }
            return out;
        };
        const RecordingSurface two = Drawn(s, {});
        const RecordingSurface three = Drawn(s, {MenuOption::TercerRaig});
        auto rays = green(three, DrawStyle::Solid);
        const auto before = green(two, DrawStyle::Solid);
        ASSERT_EQ(rays.size(), before.size() + (c.lensY ? 2 : 0));
        // Nothing without the rays.
        EXPECT_TRUE(green(Drawn(s, {MenuOption::TercerRaig}, false), DrawStyle::Solid).empty());
        if (!c.lensY) {
            continue;
        }
        const auto lensY = static_cast<float>(*c.lensY);
        const auto& toLens = rays[rays.size() - 2];
        const auto& parallel = rays.back();
        EXPECT_EQ(toLens.x1, c.objectX);
        EXPECT_EQ(toLens.y1, 125);
        EXPECT_EQ(toLens.x2, 300);
        EXPECT_NEAR(toLens.y2, lensY, 1e-3);
        EXPECT_EQ(parallel.x1, 300);
        EXPECT_EQ(parallel.y1, toLens.y2);
        EXPECT_EQ(parallel.x2, BenchEndX);
        EXPECT_EQ(parallel.y2, toLens.y2);
        const auto dotted = green(three, DrawStyle::Dotted);
        ASSERT_EQ(dotted.size(), green(two, DrawStyle::Dotted).size() + (c.dotted ? 1 : 0));
        if (c.dotted) {
            // From the image's tip, where the other two start, back to the
            // lens, level with it to the pixel.
            const auto& extension = dotted.back();
            EXPECT_EQ(extension.x1, dotted.front().x1);
            EXPECT_EQ(extension.y1, dotted.front().y1);
            EXPECT_EQ(extension.x2, 300);
            EXPECT_EQ(extension.y2, toLens.y2);
            EXPECT_NEAR(extension.y1, toLens.y2, 0.5);
        }
    }
}

// With the tools off nothing of them is drawn: the calls are those of a
// surface that has never heard of them.
TEST(LessonTools, OffDrawsExactlyAsBefore)
{
    for (const auto& c : kNumberCases) {
        SCOPED_TRACE(c.name);
        BenchState a = BenchOf(c.setup);
        BenchState b = a;
        RecordingSurface plain(true, true);
        plain.ClearCalls();
        DrawBench(a, plain);
        const RecordingSurface w = Drawn(b, {MenuOption::Trama});
        EXPECT_EQ(w.Log(), plain.Log());
    }
}

// New layers go after what they belong to and before the hint, which stays
// on top.
TEST(LessonTools, TheHintStaysOnTop)
{
    BenchState s = test::DefaultBench();
    s.ObjectX = 238;
    s.HintVisible = 1;
    s.HintX = 310;
    s.HintY = 330;
    const RecordingSurface w = Drawn(
        s, {MenuOption::Trama, MenuOption::Mesures, MenuOption::TercerRaig, MenuOption::Punts2F});
    ASSERT_FALSE(w.calls().empty());
    EXPECT_EQ(w.calls().back().op, RecordingSurface::Op::Print);
    EXPECT_EQ(w.calls().back().text, HintText);
}

}  // namespace
}  // namespace optica
