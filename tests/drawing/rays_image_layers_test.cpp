/*
 * Checks the rays and the image that follow the object in a scene, including which parts are left
 * out when a ray, the image or its label does not exist. Most tests draw a whole scene and look at
 * the events after the object's label, while the last few call DrawRays or DrawImage directly.
 * DrawImage computes the image itself and stores it in the state before drawing. The pen colour
 * left at the end is checked too, since it tells which branch the image layer took.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/rays_image_layers.h"
#include "scene.h"

namespace optica::test {
namespace {

// The events after "Objecte": the rays and the image.
std::vector<std::string> Optics(const DrawnScene& d)
{
    for (std::size_t i = 0; i < d.events.size(); ++i) {
        // The zero position makes rfind match only at the start of the event, so this is a prefix
        // test. Without the label the result is empty, which makes the comparisons in the tests
        // fail.
        if (d.events[i].rfind("print Objecte at ", 0) == 0) {
            return {d.events.begin() + static_cast<std::ptrdiff_t>(i) + 1, d.events.end()};
        }
    }
    return {};
}

bool HasText(const DrawnScene& d, const std::string& text)
{
    const auto texts = d.surface.Texts();
    // Compares the whole string, so asking for "Imatge" does not find "Imatge virtual". A test
    // that expects no label has to name the variant that its set-up would produce.
    return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
}

TEST(RaysAndImage, VirtualImageWithItsDottedConstruction)
{
    BenchState s = DefaultBench();
    s.ObjectX = 250;
    DrawnScene d;
    Draw(s, d);
    // The dotted lines carry both rays back to the image tip. The bent ray has slope 0.5, so from
    // (300, 125) it reaches y 75 at x 200, and the central ray with slope 1 gets there from (250,
    // 125). The solid style is set again at the end, while the colour stays green.
    EXPECT_EQ(Optics(d), (std::vector<std::string>{
                             "line 250,125 300,125 green",
                             "line 300,125 1300,625 green",
                             "line 250,125 1300,1175 green",
                             "fore red",
                             "line 200,175 200,75",
                             "line 210,85 200,75",
                             "line 190,85 200,75",
                             "print Imatge virtual at 200,20",
                             "fore green",
                             "style dotted",
                             "line 200,75 250,125",
                             "line 200,75 300,125",
                             "style solid",
                         }));
    EXPECT_EQ(d.surface.foreColor(), Green);
    EXPECT_EQ(d.surface.drawStyle(), DrawStyle::Solid);

    const auto segs = d.surface.Segments();
    // Bench, rays, image arrow and dotted lines, in drawing order; the index ranges below follow
    // from these counts.
    ASSERT_EQ(segs.size(), 11u + 3u + 3u + 2u);
    for (std::size_t i = 11; i < 14; ++i) {
        EXPECT_TRUE(segs[i].explicitColour);
        EXPECT_EQ(segs[i].colour, Green);
        EXPECT_EQ(segs[i].style, DrawStyle::Solid);
    }
    for (std::size_t i = 14; i < 17; ++i) {
        EXPECT_FALSE(segs[i].explicitColour);
        EXPECT_EQ(segs[i].colour, Red);
        EXPECT_EQ(segs[i].style, DrawStyle::Solid);
    }
    for (std::size_t i = 17; i < 19; ++i) {
        EXPECT_FALSE(segs[i].explicitColour);
        EXPECT_EQ(segs[i].colour, Green);
        EXPECT_EQ(segs[i].style, DrawStyle::Dotted);
    }
}

TEST(RaysAndImage, VirtualImageWithRaysOffKeepsItsLabelOnly)
{
    BenchState s = DefaultBench();
    s.ObjectX = 250;
    DrawnScene d;
    Draw(s, d, false, /*feixos=*/false);
    // The dotted lines extend the rays, so they go away together with them, and the pen then stays
    // on the red of the arrow.
    EXPECT_EQ(Optics(d), (std::vector<std::string>{
                             "fore red",
                             "line 200,175 200,75",
                             "line 210,85 200,75",
                             "line 190,85 200,75",
                             "print Imatge virtual at 200,20",
                         }));
    EXPECT_EQ(d.surface.foreColor(), Red);
}

TEST(RaysAndImage, RealImageLeavesTheForeColourRed)
{
    BenchState s = DefaultBench();
    DrawnScene d;
    Draw(s, d);
    EXPECT_EQ(d.surface.foreColor(), Red);
    EXPECT_EQ(d.surface.drawStyle(), DrawStyle::Solid);
    EXPECT_TRUE(HasText(d, "Imatge"));
    EXPECT_FALSE(HasText(d, "Imatge virtual"));
}

TEST(RaysAndImage, ObjectAtTheFocalDistanceDrawsParallelRaysAndNoImage)
{
    BenchState s = DefaultBench();
    DrawnScene before;
    Draw(s, before);  // finds the default image
    s.ObjectX = 200;
    DrawnScene d;
    Draw(s, d);
    EXPECT_EQ(Optics(d), (std::vector<std::string>{
                             "line 200,125 300,125 green",
                             "line 300,125 1300,625 green",
                             "line 200,125 1300,675 green",
                         }));
    // Blue is what the object layer left. The rays do not touch the pen, and the image layer
    // returns before it sets red.
    EXPECT_EQ(d.surface.foreColor(), Blue);
    EXPECT_FALSE(HasText(d, "Imatge"));
    // The last image found is kept, and nothing shows it.
    ASSERT_TRUE(s.ImageX.has_value());
    EXPECT_EQ(*s.ImageX, 500);
    EXPECT_EQ(s.ImageTipY, 225);
}

TEST(RaysAndImage, VirtualImageFarLeftIsDrawnUnlabelledWithoutConstruction)
{
    BenchState s = DefaultBench();
    s.ObjectX = 201;
    DrawnScene d;
    Draw(s, d);
    const auto optics = Optics(d);
    // Three rays, then the colour and the three lines of the arrow. There is no label and hence no
    // dotted construction, although the image is virtual and the rays are on.
    ASSERT_EQ(optics.size(), 3u + 4u);
    EXPECT_EQ(optics[3], "fore red");
    EXPECT_EQ(optics[4], "line -9600,175 -9600,-4825");
    // The arrow points up as the object does, so its barbs are below the tip: -4825 + 10 = -4815.
    EXPECT_EQ(optics[5], "line -9590,-4815 -9600,-4825");
    EXPECT_EQ(optics[6], "line -9610,-4815 -9600,-4825");
    EXPECT_FALSE(HasText(d, "Imatge virtual"));
    EXPECT_EQ(d.surface.foreColor(), Red);
}

TEST(RaysAndImage, RealImageBeyondTheBenchEndIsDrawnUnlabelled)
{
    BenchState s = DefaultBench();
    s.ObjectX = 199;
    DrawnScene d;
    Draw(s, d);
    const auto optics = Optics(d);
    ASSERT_EQ(optics.size(), 3u + 4u);
    // The image distance is 100 * 101 / 1 = 10100, which puts the arrow far beyond the bench end
    // at 1300. Only the label depends on that limit; the arrow is drawn wherever it falls.
    EXPECT_EQ(optics[4], "line 10400,175 10400,5175");
    EXPECT_EQ(optics[5], "line 10390,5165 10400,5175");
    EXPECT_EQ(optics[6], "line 10410,5165 10400,5175");
    EXPECT_FALSE(HasText(d, "Imatge"));
}

TEST(RaysAndImage, ImageAtEitherEndOfTheLabelWindowIsUnlabelled)
{
    BenchState atZero = DefaultBench();
    // These values put the image at exactly 0, and those of the second scene put it at exactly
    // 1300. Neither end belongs to the label window.
    atZero.ObjectX = 250;
    atZero.FocalLength = 60;
    DrawnScene d0;
    Draw(atZero, d0);
    EXPECT_FALSE(HasText(d0, "Imatge virtual"));
    EXPECT_EQ(d0.surface.drawStyle(), DrawStyle::Solid);
    // Virtual but unlabelled: no dotted construction either.
    for (const auto& seg : d0.surface.Segments()) {
        EXPECT_EQ(seg.style, DrawStyle::Solid);
    }

    BenchState atEnd = DefaultBench();
    atEnd.ObjectX = 50;
    atEnd.FocalLength = 200;
    DrawnScene d1;
    Draw(atEnd, d1);
    EXPECT_FALSE(HasText(d1, "Imatge"));
}

TEST(RaysAndImage, FocalLengthOneHasOnlyTheCentralRay)
{
    BenchState s = DefaultBench();
    s.FocalLength = 1;
    DrawnScene d;
    Draw(s, d);
    const auto optics = Optics(d);
    ASSERT_FALSE(optics.empty());
    // The central ray: 125 + 1200 / 200 * 50.
    EXPECT_EQ(optics[0], "line 100,125 1300,425 green");
    EXPECT_EQ(optics[1], "fore red");
    const auto segs = d.surface.Segments();
    EXPECT_EQ(
        std::count_if(segs.begin(), segs.end(), [](const auto& g) { return g.explicitColour; }), 1);
    EXPECT_TRUE(HasText(d, "Imatge"));
}

TEST(RaysAndImage, ImageOfAnObjectBelowTheAxisPointsUp)
{
    BenchState s = DefaultBench();
    s.ObjectHeight = -50;
    DrawnScene d;
    Draw(s, d, false, false);
    // The default scene mirrored about the axis: the tip is at 175 - 50 and the barbs are 10 below
    // it, with the right one first.
    EXPECT_EQ(Optics(d), (std::vector<std::string>{
                             "fore red",
                             "line 500,175 500,125",
                             "line 510,135 500,125",
                             "line 490,135 500,125",
                             "print Imatge at 500,20",
                         }));
}

TEST(RaysAndImage, LabelsAreNeverMovedApart)
{
    // The image lands on the object's label: both print at their own x.
    BenchState s = DefaultBench();
    s.ObjectX = 260;
    s.FocalLength = 60;  // d = 40: virtual, image distance -120, ImageX 180
    DrawnScene d;
    Draw(s, d);
    const auto texts = d.surface.Texts();
    // The order is "Focus", "Lent", "Objecte" and then the image label, which the indexes below
    // rely on.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].text, "Objecte");
    EXPECT_EQ(texts[2].x, 260);
    EXPECT_EQ(texts[3].text, "Imatge virtual");
    EXPECT_EQ(texts[3].x, 180);
    EXPECT_EQ(texts[3].y, 20);
}

TEST(RaysAndImage, RaysLayerLeavesThePenAsItFoundIt)
{
    BenchState s = DefaultBench();
    // The second argument turns the rays on, as the other surface in this test shows. The layer
    // asks the surface for this setting instead of being told by its caller.
    RecordingSurface surface(false, true);
    DrawRays(s, surface);
    for (const auto& c : surface.calls()) {
        // With nothing but line calls, the pen cannot have changed.
        EXPECT_EQ(c.op, RecordingSurface::Op::Line);
        EXPECT_TRUE(c.explicitColour);
        EXPECT_EQ(c.colour, Green);
    }
    EXPECT_EQ(surface.calls().size(), 3u);

    RecordingSurface off(false, false);
    DrawRays(s, off);
    EXPECT_TRUE(off.calls().empty());
}

TEST(RaysAndImage, ImageLayerWithoutAnImageDrawsNothing)
{
    BenchState s = DefaultBench();
    s.ObjectX = 200;
    RecordingSurface surface;
    // The object is at the focal distance, and the check for an image comes before the first
    // drawing call, so not even a colour change is recorded.
    DrawImage(s, surface, 1);
    EXPECT_TRUE(surface.calls().empty());
    EXPECT_FALSE(s.ImageX.has_value());
}

TEST(RaysAndImage, ImageLayerTakesTheObjectSignItIsGiven)
{
    BenchState s = DefaultBench();
    RecordingSurface surface(false, false);
    // The height in the state is positive, yet -1 is passed. The barbs must follow the argument,
    // which shows that the layer does not work the sign out again from ObjectHeight.
    DrawImage(s, surface, -1);
    const auto segs = surface.Segments();
    ASSERT_EQ(segs.size(), 3u);
    // ImageSign -1 with the tip at 225: barbs end below the tip.
    EXPECT_EQ(segs[1].x1, 510);
    EXPECT_EQ(segs[1].y1, 235);
    EXPECT_EQ(segs[2].x1, 490);
    EXPECT_EQ(segs[2].y1, 235);
}

TEST(RaysAndImage, SaturatedTipIsDrawnAtTheSixteenBitLimit)
{
    BenchState s = DefaultBench();
    s.FocalLength = 200;
    s.ObjectHeight = 170;
    // d = 201 and f = 200 magnify the object 200 times, so the tip would be at 175 + 34000 = 34175
    // and is held at 32767. The barbs are measured from the held value: 32767 - 10.
    s.ObjectX = 99;
    DrawnScene d;
    Draw(s, d, false, false);
    const auto optics = Optics(d);
    // The colour and three lines, without a label, because x 40500 is beyond the label window.
    ASSERT_EQ(optics.size(), 4u);
    EXPECT_EQ(optics[1], "line 40500,175 40500,32767");
    EXPECT_EQ(optics[2], "line 40490,32757 40500,32767");
    EXPECT_EQ(optics[3], "line 40510,32757 40500,32767");
}

}  // namespace
}  // namespace optica::test
