/*
 * Checks what DrawBench sends to a surface, and in which order, by comparing recorded calls as
 * text. A scene clears the surface, then draws the grid if asked for, the axis with its focal
 * ticks, the lens, the object, the rays, the image and lastly the hint. Lines of the bench itself
 * take the current pen colour, so the order of colour changes matters as much as the lines.
 * Several tests find a layer by its index in the event or segment list, and adding a call to an
 * earlier layer shifts those indexes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/bench_layers.h"
#include "drawing/draw_bench.h"
#include "scene.h"

namespace optica::test {
namespace {

using Segments = std::vector<RecordingSurface::Segment>;

// The default image layer that follows "Objecte", rays off.
const std::vector<std::string> kDefaultImage = {
    "fore red",
    "line 500,175 500,225",
    "line 490,215 500,225",
    "line 510,215 500,225",
    "print Imatge at 500,20",
};

// The rays carry their colour on the line itself, so no "fore green" event appears here, unlike
// the "fore red" that opens the image layer.
const std::vector<std::string> kDefaultRays = {
    "line 100,125 300,125 green",
    "line 300,125 1300,625 green",
    "line 100,125 1300,425 green",
};

TEST(DrawBench, DefaultSceneInOrder)
{
    BenchState s = DefaultBench();
    DrawnScene d;
    Draw(s, d);
    EXPECT_EQ(d.events, Concat(Concat(DefaultBenchLayers(), kDefaultRays), kDefaultImage));
}

TEST(DrawBench, DefaultSceneWithRaysOffDrawsTheSameImage)
{
    BenchState s = DefaultBench();
    DrawnScene d;
    Draw(s, d, /*trama=*/false, /*feixos=*/false);
    EXPECT_EQ(d.events, Concat(DefaultBenchLayers(), kDefaultImage));
}

TEST(DrawBench, BenchLayersUseTheCurrentColourAndSolidStyle)
{
    BenchState s = DefaultBench();
    DrawnScene d;
    Draw(s, d);
    const Segments segs = d.surface.Segments();
    ASSERT_GE(segs.size(), 11u);
    // Three black segments for the axis and the two focal ticks, five brown ones for the lens,
    // then three blue ones for the object's stem and barbs.
    const Rgb expected[11] = {Black, Black, Black, Brown, Brown, Brown,
                              Brown, Brown, Blue,  Blue,  Blue};
    for (std::size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(segs[i].colour, expected[i]);
        // These lines must rely on the pen, so a missing colour change would show up as a wrong
        // recorded colour.
        EXPECT_FALSE(segs[i].explicitColour);
        EXPECT_EQ(segs[i].style, DrawStyle::Solid);
    }
}

TEST(DrawBench, GridIsDrawnFirstInGreyWhenChecked)
{
    BenchState s = DefaultBench();
    DrawnScene on;
    Draw(s, on, /*trama=*/true);

    std::vector<std::string> grid;
    // Lines start one step in, so none lies on the top or left edge: 25 to 475 makes 19 horizontal
    // lines, and 25 to 625 makes 25 vertical ones.
    for (int y = 25; y <= 475; y += 25) {
        grid.push_back("line 0," + std::to_string(y) + " 640," + std::to_string(y));
    }
    for (int x = 25; x <= 625; x += 25) {
        grid.push_back("line " + std::to_string(x) + ",0 " + std::to_string(x) + ",480");
    }
    ASSERT_EQ(grid.size(), 19u + 25u);

    // The same scene with the grid lines inserted after the grey.
    std::vector<std::string> expected = {"cls", "fore grey"};
    expected = Concat(expected, grid);
    const auto layers = DefaultBenchLayers();
    // Skips the "cls" and "fore grey" that already open the expected list.
    expected.insert(expected.end(), layers.begin() + 2, layers.end());
    expected = Concat(Concat(expected, kDefaultRays), kDefaultImage);
    EXPECT_EQ(on.events, expected);

    const Segments segs = on.surface.Segments();
    for (std::size_t i = 0; i < 44; ++i) {
        EXPECT_EQ(segs[i].colour, Grey);
        EXPECT_EQ(segs[i].style, DrawStyle::Solid);
    }
}

TEST(DrawBench, GridOffAndOnDifferOnlyByTheGridLines)
{
    BenchState s = DefaultBench();
    DrawnScene off;
    DrawnScene on;
    Draw(s, off, false, true);
    Draw(s, on, true, true);
    ASSERT_EQ(on.events.size(), off.events.size() + 44);
    // Removes the 44 grid lines, events 2 to 45. The "fore grey" before them stays, because the
    // grey is set even when the grid is off.
    std::vector<std::string> withoutGrid(on.events.begin(), on.events.begin() + 2);
    withoutGrid.insert(withoutGrid.end(), on.events.begin() + 46, on.events.end());
    EXPECT_EQ(withoutGrid, off.events);
}

TEST(DrawBench, ElevenBenchSegmentsAndFortyFourMoreWithTheGrid)
{
    BenchState s = DefaultBench();
    DrawnScene off;
    DrawnScene on;
    Draw(s, off, false, false);
    Draw(s, on, true, false);
    // 11 of the bench, 3 of the image arrow; no rays.
    EXPECT_EQ(off.surface.Segments().size(), 11u + 3u);
    EXPECT_EQ(on.surface.Segments().size(), 11u + 44u + 3u);
}

TEST(DrawBench, EveryRunClearsOnceAndDrawsTheSame)
{
    BenchState s = DefaultBench();
    RecordingSurface surface;
    DrawBench(s, surface);
    const auto first = Events(surface);
    // Drops the first run's record, so the comparison and the redraw count below cover the second
    // run alone.
    surface.ClearCalls();
    DrawBench(s, surface);
    EXPECT_EQ(Events(surface), first);
    EXPECT_EQ(surface.Redraws(), 1);
    EXPECT_EQ(Events(surface).front(), "cls");
}

// A height of zero counts as pointing up: the barbs sit at 175 + 10, as for a positive height. The
// stem is still sent as a line of no length.
TEST(DrawBench, ZeroHeightObjectHasAZeroStemAndBarbsBelowTheAxis)
{
    BenchState s = DefaultBench();
    s.ObjectHeight = 0;
    DrawnScene d;
    Draw(s, d);
    const std::vector<std::string> object = {
        "fore blue",
        "line 100,175 100,175",
        "line 100,175 90,185",
        "line 100,175 110,185",
        "print Objecte at 100,20",
    };
    // Searches for the object's events as one unbroken run, so an extra call between them fails
    // the test too.
    const auto it = std::search(d.events.begin(), d.events.end(), object.begin(), object.end());
    EXPECT_NE(it, d.events.end());
}

TEST(DrawBench, NegativeHeightObjectPointsDown)
{
    BenchState s = DefaultBench();
    s.ObjectHeight = -40;
    DrawnScene d;
    Draw(s, d);
    // The tip is at 175 + 40 = 215 and the barbs are 10 above it. The right barb now comes first,
    // since the sign of the height flips the horizontal offset as well as the vertical one.
    const std::vector<std::string> object = {
        "fore blue",           "line 100,175 100,215",    "line 100,215 110,205",
        "line 100,215 90,205", "print Objecte at 100,20",
    };
    const auto it = std::search(d.events.begin(), d.events.end(), object.begin(), object.end());
    EXPECT_NE(it, d.events.end());
}

TEST(DrawBench, LabelsStayOnTheLabelLineWhereverTheAxisIs)
{
    BenchState s = DefaultBench();
    // An axis at 12 lies above the label line at y 20. The labels must not follow it, while the
    // lens, which reaches 130 each way, moves to -118 and 142.
    s.AxisY = 12;
    DrawnScene d;
    Draw(s, d);
    const auto texts = d.surface.Texts();
    ASSERT_EQ(texts.size(), 4u);
    for (const auto& t : texts) {
        EXPECT_EQ(t.y, 20) << t.text;
    }
    EXPECT_EQ(texts[0].text, "Focus");
    EXPECT_EQ(texts[0].colour, Black);
    EXPECT_EQ(texts[1].text, "Lent");
    EXPECT_EQ(texts[1].colour, Brown);
    EXPECT_EQ(texts[2].text, "Objecte");
    EXPECT_EQ(texts[2].colour, Blue);
    EXPECT_EQ(texts[3].text, "Imatge");
    EXPECT_EQ(texts[3].colour, Red);
    // The lens now runs up through the label line.
    EXPECT_NE(std::find(d.events.begin(), d.events.end(), "line 300,-118 300,142"), d.events.end());
}

TEST(DrawBench, FocalTicksFollowTheLensAndAreNotClamped)
{
    BenchState s = DefaultBench();
    s.FocalLength = 350;
    DrawnScene d;
    Draw(s, d);
    EXPECT_EQ(d.events[3], "line 0,175 1300,175");
    // The ticks stand at 300 + 350 and 300 - 350. The second is off the left edge and is sent as
    // it is.
    EXPECT_EQ(d.events[4], "line 650,170 650,180");
    EXPECT_EQ(d.events[5], "line -50,170 -50,180");
    EXPECT_EQ(d.events[6], "print Focus at 650,20");
}

TEST(DrawBench, SmallFocalLengthPrintsFocusNextToLent)
{
    BenchState s = DefaultBench();
    s.FocalLength = 3;
    DrawnScene d;
    Draw(s, d);
    EXPECT_EQ(d.events[4], "line 303,170 303,180");
    EXPECT_EQ(d.events[5], "line 297,170 297,180");
    // Only the tick right of the lens is labelled, and the label is not shifted to keep clear of
    // "Lent" at 300.
    EXPECT_EQ(d.events[6], "print Focus at 303,20");
    EXPECT_EQ(d.events[13], "print Lent at 300,20");
}

TEST(DrawBench, NoHintWhileHintVisibleIsClear)
{
    BenchState s = DefaultBench();
    s.HintX = 410;
    s.HintY = 190;
    DrawnScene d;
    Draw(s, d);
    // The hint position is filled in above, so only the flag can be what keeps the text away.
    for (const auto& t : d.surface.Texts()) {
        EXPECT_NE(t.text, std::string(HintText));
    }
}

TEST(DrawBench, HintIsDrawnLastInRed)
{
    BenchState s = DefaultBench();
    s.HintVisible = 1;
    s.HintX = 410;
    s.HintY = 190;
    DrawnScene d;
    Draw(s, d);
    const std::vector<std::string> tail = {"fore red",
                                           "print Prem botó esquerra i arrossega at 410,190"};
    ASSERT_GE(d.events.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(d.events.end() - 2, d.events.end()), tail);
    // The whole scene is compared as well, to show that the hint adds two events at the end and
    // changes nothing before them.
    EXPECT_EQ(d.events,
              Concat(Concat(Concat(DefaultBenchLayers(), kDefaultRays), kDefaultImage), tail));
}

TEST(DrawBench, HintVisibleIsTestedForNonZero)
{
    BenchState s = DefaultBench();
    s.HintVisible = 7;
    s.HintX = 0;
    s.HintY = -12;
    DrawnScene d;
    Draw(s, d);
    EXPECT_EQ(d.events.back(), "print Prem botó esquerra i arrossega at 0,-12");
}

TEST(DrawBench, HintOverTheDottedConstructionSetsRedAgain)
{
    BenchState s = DefaultBench();
    // At 250 the object is inside the focal length, so the dotted construction is drawn and leaves
    // the pen green. The hint has to set red itself or it would print in green.
    s.ObjectX = 250;
    s.HintVisible = 1;
    s.HintX = 215;
    s.HintY = 85;
    DrawnScene d;
    Draw(s, d);
    const auto texts = d.surface.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, std::string(HintText));
    EXPECT_EQ(texts.back().colour, Red);
    EXPECT_EQ(d.surface.drawStyle(), DrawStyle::Solid);
}

TEST(DrawBench, StoresTheImageAndChangesNothingElse)
{
    BenchState s = DefaultBench();
    s.HintVisible = 1;
    s.HintX = 33;
    s.HintY = 44;
    s.DragLens = 1;
    DrawnScene d;
    Draw(s, d);
    // The image fields are the only part of the state a redraw may write. Here they go from empty
    // to the default image, and the fields checked after them must keep their values.
    ASSERT_TRUE(s.ImageX.has_value());
    EXPECT_EQ(*s.ImageX, 500);
    EXPECT_EQ(s.ImageTipY, 225);
    EXPECT_EQ(s.AxisY, 175);
    EXPECT_EQ(s.LensX, 300);
    EXPECT_EQ(s.ObjectX, 100);
    EXPECT_EQ(s.ObjectHeight, 50);
    EXPECT_EQ(s.FocalLength, 100);
    EXPECT_EQ(s.HintVisible, 1);
    EXPECT_EQ(s.HintX, 33);
    EXPECT_EQ(s.HintY, 44);
    EXPECT_EQ(s.DragLens, 1);
    // No menu or cursor call from a redraw.
    for (const auto& c : d.surface.calls()) {
        EXPECT_NE(c.op, RecordingSurface::Op::Pointer);
        EXPECT_NE(c.op, RecordingSurface::Op::Check);
    }
}

TEST(DrawBench, CoordinatesArePassedAsSinglePrecision)
{
    BenchState s = DefaultBench();
    // With f = 1 the image is at 300 + 200 / 199, which neither float nor double holds exactly.
    // The stored double and the drawn float therefore differ, and comparing without the cast would
    // fail.
    s.FocalLength = 1;
    DrawnScene d;
    Draw(s, d);
    ASSERT_TRUE(s.ImageX.has_value());
    const auto texts = d.surface.Texts();
    ASSERT_EQ(texts.back().text, "Imatge");
    EXPECT_EQ(texts.back().x, static_cast<float>(*s.ImageX));
    const auto segs = d.surface.Segments();
    // 11 bench segments and the central ray (no parallel ray at f = 1), then the stem.
    ASSERT_GE(segs.size(), 13u);
    // The stem is vertical, so both its ends must carry the same converted x.
    EXPECT_EQ(segs[12].x1, static_cast<float>(*s.ImageX));
    EXPECT_EQ(segs[12].x2, static_cast<float>(*s.ImageX));
}

TEST(DrawBench, PenIsSetBeforeEachGroupSoNoLayerDependsOnThePreviousRun)
{
    // A surface left green and dotted-free by a virtual image draws the next
    // default scene exactly as a fresh one does.
    BenchState virt = DefaultBench();
    virt.ObjectX = 250;
    RecordingSurface surface;
    DrawBench(virt, surface);
    // Confirms that the first scene really left the pen on another colour; without that the
    // comparison below would prove nothing.
    ASSERT_EQ(surface.foreColor(), Green);
    surface.ClearCalls();
    BenchState s = DefaultBench();
    DrawBench(s, surface);
    EXPECT_EQ(Events(surface), Concat(Concat(DefaultBenchLayers(), kDefaultRays), kDefaultImage));
}

TEST(DrawBench, GridLayerAlone)
{
    RecordingSurface surface;
    DrawGrid(surface);
    const auto segs = surface.Segments();
    ASSERT_EQ(segs.size(), 44u);
    // Horizontal lines first, top to bottom, the full 640 wide.
    for (std::size_t i = 0; i < 19; ++i) {
        // Line i stands at 25 * (i + 1), so the first is at 25 and the nineteenth at 475.
        const float y = 25.0f * static_cast<float>(i + 1);
        EXPECT_EQ(segs[i].x1, 0);
        EXPECT_EQ(segs[i].y1, y);
        EXPECT_EQ(segs[i].x2, 640);
        EXPECT_EQ(segs[i].y2, y);
    }
    // Then vertical lines, left to right, the full 480 high.
    for (std::size_t i = 0; i < 25; ++i) {
        const float x = 25.0f * static_cast<float>(i + 1);
        EXPECT_EQ(segs[19 + i].x1, x);
        EXPECT_EQ(segs[19 + i].y1, 0);
        EXPECT_EQ(segs[19 + i].x2, x);
        EXPECT_EQ(segs[19 + i].y2, 480);
    }
    // The layer sets no colour of its own and clears nothing.
    EXPECT_EQ(surface.Redraws(), 0);
    for (const auto& c : surface.calls()) {
        EXPECT_EQ(c.op, RecordingSurface::Op::Line);
    }
}

}  // namespace
}  // namespace optica::test
