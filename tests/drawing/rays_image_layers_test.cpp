#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/rays_image_layers.h"
#include "scene.h"
#include "thin_lens_scenes.h"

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

// What the optics layers draw for a classic scene: its rays, its image, its
// label and, for a labelled virtual image, the dotted construction.
std::vector<RecordingSurface::Segment> ExpectedOptics(const ThinLensScene& scene)
{
    const BenchState s = scene.Bench();
    const auto f = [](double v) { return static_cast<float>(v); };
    const float objectX = f(s.ObjectX), lensX = f(s.LensX), tipY = f(s.AxisY - s.ObjectHeight);
    std::vector<RecordingSurface::Segment> segs;
    if (scene.parallelEndY) {
        segs.push_back({objectX, tipY, lensX, tipY, Green, DrawStyle::Solid, true});
        segs.push_back(
            {lensX, tipY, f(BenchEndX), f(*scene.parallelEndY), Green, DrawStyle::Solid, true});
    }
    if (scene.centralEndY) {
        segs.push_back(
            {objectX, tipY, f(BenchEndX), f(*scene.centralEndY), Green, DrawStyle::Solid, true});
    }
    if (const auto& image = scene.image) {
        const float x = f(image->x), y = image->tipY;
        const float barbRun = static_cast<float>(ArrowSize * image->sign);
        segs.push_back({x, f(s.AxisY), x, y, Red, DrawStyle::Solid, false});
        segs.push_back({x - barbRun, y - barbRun, x, y, Red, DrawStyle::Solid, false});
        segs.push_back({x + barbRun, y - barbRun, x, y, Red, DrawStyle::Solid, false});
        if (image->isVirtual && image->labelled) {
            segs.push_back({x, y, objectX, tipY, Green, DrawStyle::Dotted, false});
            segs.push_back({x, y, lensX, tipY, Green, DrawStyle::Dotted, false});
        }
    }
    return segs;
}

TEST(RaysAndImage, ClassicScenes)
{
    for (const ThinLensScene& scene : kThinLensScenes) {
        SCOPED_TRACE(scene.name);
        BenchState s = scene.Bench();
        DrawnScene d;
        Draw(s, d);
        const auto all = d.surface.Segments();
        ASSERT_GE(all.size(), 11u);  // the bench's own, before the optics
        const std::vector<RecordingSurface::Segment> optics(all.begin() + 11, all.end());
        const auto want = ExpectedOptics(scene);
        ASSERT_EQ(optics.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            // The image's x is computed, not given: a far one differs in its last bits.
            EXPECT_NEAR(optics[i].x1, want[i].x1, 1e-3);
            EXPECT_FLOAT_EQ(optics[i].y1, want[i].y1);
            EXPECT_NEAR(optics[i].x2, want[i].x2, 1e-3);
            EXPECT_FLOAT_EQ(optics[i].y2, want[i].y2);
            EXPECT_EQ(optics[i].colour, want[i].colour);
            EXPECT_EQ(optics[i].style, want[i].style);
            EXPECT_EQ(optics[i].explicitColour, want[i].explicitColour);
        }
        const bool labelled = scene.image && scene.image->labelled;
        EXPECT_EQ(HasText(d, "Imatge"), labelled && !scene.image->isVirtual);
        EXPECT_EQ(HasText(d, "Imatge virtual"), labelled && scene.image->isVirtual);
        EXPECT_EQ(d.surface.drawStyle(), DrawStyle::Solid);
    }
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
