/*
 * These tests pin the numbers of the thin-lens construction: the ends of the two rays, the image's
 * place and tip, its arrow, and whether it is virtual or labelled. Each test fills a BenchState
 * with InitBench, overwrites the fields it cares about and calls the geometry functions on it.
 * ComputeImage writes ImageX and ImageTipY into that state, and the image queries read them, so it
 * runs first unless a test sets those fields by hand. Y grows downwards, so a positive object
 * height gives a tip above the axis with a smaller y. The last test replaces fixed numbers with
 * optical identities checked over a grid of set-ups.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bench/bench_state.h"
#include "bench/thin_lens.h"
#include "thin_lens_scenes.h"

namespace optica {
namespace {

// The bench with its start-up values: axis 175, lens 300, object 100, height 50,
// focal length 100.
BenchState Defaults()
{
    BenchState s;
    InitBench(s);
    return s;
}

BenchState WithObjectAt(double objectX)
{
    BenchState s = Defaults();
    s.ObjectX = objectX;
    return s;
}

TEST(ThinLens, ObjectTipYIsAxisMinusHeight)
{
    BenchState s = Defaults();
    EXPECT_EQ(ObjectTipY(s), 125);
    s.ObjectHeight = -50;
    EXPECT_EQ(ObjectTipY(s), 225);
    s.ObjectHeight = 0;
    EXPECT_EQ(ObjectTipY(s), 175);
}

TEST(ThinLens, ClassicScenes)
{
    for (const test::ThinLensScene& scene : test::kThinLensScenes) {
        SCOPED_TRACE(scene.name);
        BenchState s = scene.Bench();
        const auto parallel = ParallelRayEndY(s);
        // The ASSERT stops the whole test on a mismatch, so neither optional is dereferenced while
        // empty; the scenes after a failing one are then not run.
        ASSERT_EQ(parallel.has_value(), scene.parallelEndY.has_value());
        if (parallel) {
            EXPECT_DOUBLE_EQ(*parallel, *scene.parallelEndY);
        }
        const auto central = CentralRayEndY(s);
        ASSERT_EQ(central.has_value(), scene.centralEndY.has_value());
        if (central) {
            EXPECT_DOUBLE_EQ(*central, *scene.centralEndY);
        }
        ASSERT_EQ(ComputeImage(s), scene.image.has_value());
        if (!scene.image) {
            continue;
        }
        const auto& image = *scene.image;
        // d / f is not exact in binary, so neither is an image far out.
        EXPECT_NEAR(*s.ImageX, image.x, 1e-6);
        EXPECT_EQ(s.ImageTipY, image.tipY);
        // A height of 0 counts as positive here, so a point object still gets an arrow direction.
        const std::int16_t sign = ImageSign(s, s.ObjectHeight < 0 ? -1 : 1);
        EXPECT_EQ(sign, image.sign);
        EXPECT_EQ(ImageBarbY(s, sign), image.tipY - ArrowSize * image.sign);
        EXPECT_EQ(IsVirtualImage(s), image.isVirtual);
        EXPECT_EQ(ImageLabelFits(s), image.labelled);
    }
}

TEST(ThinLens, ComputeImageChangesOnlyTheImage)
{
    BenchState s = Defaults();
    ASSERT_TRUE(ComputeImage(s));
    const BenchState d = Defaults();
    EXPECT_EQ(s.AxisY, d.AxisY);
    EXPECT_EQ(s.LensX, d.LensX);
    EXPECT_EQ(s.ObjectX, d.ObjectX);
    EXPECT_EQ(s.ObjectHeight, d.ObjectHeight);
    EXPECT_EQ(s.FocalLength, d.FocalLength);
}

// A failed ComputeImage leaves the previous image in place: 500 and 225 are still the default
// scene's values (d = 200, f = 100, so the image is 200 beyond the lens). Callers must therefore
// go by the return value, not by whether ImageX is filled.
TEST(ThinLens, ObjectAtTheFocalDistanceHasNoImageAndParallelRays)
{
    BenchState s = Defaults();
    ASSERT_TRUE(ComputeImage(s));  // a previous redraw found the default image
    s.ObjectX = 200;
    EXPECT_FALSE(ComputeImage(s));
    ASSERT_TRUE(s.ImageX.has_value());
    EXPECT_EQ(*s.ImageX, 500);
    EXPECT_EQ(s.ImageTipY, 225);
    EXPECT_EQ(*ParallelRayEndY(s), 625);
    EXPECT_EQ(*CentralRayEndY(s), 675);
    // Both rays fall 1 px for every 2 px to the right: parallel.
    const double parallelSlope = (625.0 - ObjectTipY(s)) / (BenchEndX - s.LensX);
    const double centralSlope = (675.0 - ObjectTipY(s)) / (BenchEndX - s.ObjectX);
    EXPECT_EQ(parallelSlope, centralSlope);
}

TEST(ThinLens, NoImageBeforeTheFirstOneLeavesImageXEmpty)
{
    BenchState s = WithObjectAt(200);
    EXPECT_FALSE(ComputeImage(s));
    EXPECT_FALSE(s.ImageX.has_value());
    EXPECT_EQ(s.ImageTipY, 0);
}

TEST(ThinLens, ParallelRayNeedsAFocalLengthAboveOnePixel)
{
    BenchState s = Defaults();
    s.FocalLength = 1;
    EXPECT_FALSE(ParallelRayEndY(s).has_value());
    // The central ray does not depend on the focal length, so it survives where the parallel ray
    // is refused.
    EXPECT_TRUE(CentralRayEndY(s).has_value());
    s.FocalLength = 2;
    ASSERT_TRUE(ParallelRayEndY(s).has_value());
    // (1300 - 300) / 2 * 50 + 125
    EXPECT_EQ(*ParallelRayEndY(s), 25125);
    // The test is on the absolute value.
    s.FocalLength = -2;
    EXPECT_TRUE(ParallelRayEndY(s).has_value());
    s.FocalLength = -1;
    EXPECT_FALSE(ParallelRayEndY(s).has_value());
}

TEST(ThinLens, ObjectOnTheLensHasNeitherCentralRayNorImage)
{
    // Here the object distance is 0, which the central ray and the image divide by; the parallel
    // ray needs only the lens position and the focal length.
    BenchState s = WithObjectAt(300);
    EXPECT_FALSE(CentralRayEndY(s).has_value());
    EXPECT_TRUE(ParallelRayEndY(s).has_value());
    EXPECT_FALSE(ComputeImage(s));
    EXPECT_FALSE(s.ImageX.has_value());
}

// With d = 3 and f = 1 the image is 1.5 beyond the lens and half the object's size. Two axes are
// needed: 175.5 to 176 would also pass with halves rounded up, but 174.5 to 174 would not.
TEST(ThinLens, ExactHalvesOfTheImageTipRoundToEven)
{
    BenchState s = Defaults();
    s.ObjectX = 297;
    s.ObjectHeight = 1;
    s.FocalLength = 1;
    ASSERT_TRUE(ComputeImage(s));
    EXPECT_EQ(*s.ImageX, 301.5);
    EXPECT_EQ(s.ImageTipY, 176);  // v = 175.5

    s.AxisY = 174;
    ASSERT_TRUE(ComputeImage(s));
    EXPECT_EQ(*s.ImageX, 301.5);
    EXPECT_EQ(s.ImageTipY, 174);  // v = 174.5
}

TEST(ThinLens, ImageOnTheLensLineIsReal)
{
    // Only reachable by hand, but the classification is strict: ImageX < LensX.
    BenchState s = Defaults();
    s.ImageX = 300;
    EXPECT_FALSE(IsVirtualImage(s));
    s.ImageX = 299.999;
    EXPECT_TRUE(IsVirtualImage(s));
}

// With 0 < d < f the image lies d * f / (f - d) left of the lens, which is more than d, so left of
// the object means upright. The sign then flips, since 1 stands for a tip pointing down.
TEST(ThinLens, ImageSignFollowsTheObjectSignAndFlipsLeftOfTheObject)
{
    BenchState s = Defaults();
    s.ImageX = 500;  // right of the object
    EXPECT_EQ(ImageSign(s, 1), 1);
    EXPECT_EQ(ImageSign(s, -1), -1);
    s.ImageX = 100;  // on the object: not left of it
    EXPECT_EQ(ImageSign(s, 1), 1);
    s.ImageX = 99.5;  // left of the object
    EXPECT_EQ(ImageSign(s, 1), -1);
    EXPECT_EQ(ImageSign(s, -1), 1);
}

TEST(ThinLens, TipBeyondTheSixteenBitRangeSaturates)
{
    // d = f + 1 gives v = AxisY + ObjectHeight * FocalLength = 175 + 170 * 200.
    BenchState s = Defaults();
    s.FocalLength = 200;
    s.ObjectHeight = 170;
    s.ObjectX = s.LensX - 201;
    ASSERT_TRUE(ComputeImage(s));
    EXPECT_NEAR(*s.ImageX, 300 + 201.0 * 200, 1e-6);
    // The unrounded tip is 34175, past the limit, while ImageX keeps its full 40500. The barb is
    // measured from the limited tip: 32767 - 10.
    EXPECT_EQ(s.ImageTipY, 32767);
    EXPECT_EQ(ImageBarbY(s, ImageSign(s, 1)), 32757);

    s.ObjectHeight = -170;
    ASSERT_TRUE(ComputeImage(s));
    EXPECT_EQ(s.ImageTipY, -32768);
    EXPECT_EQ(ImageBarbY(s, ImageSign(s, -1)), -32758);
}

// One arrow size past the tip would be 32777, which wraps to -32759 in 16 bits and would throw the
// barb to the other end of the range.
TEST(ThinLens, BarbYSaturatesRatherThanWrapping)
{
    BenchState s = Defaults();
    s.ImageX = 500;
    s.ImageTipY = 32767;
    EXPECT_EQ(ImageBarbY(s, -1), 32767);
    s.ImageTipY = -32768;
    EXPECT_EQ(ImageBarbY(s, 1), -32768);
}

// Over a sweep of whole-pixel set-ups the construction agrees with the optics:
// the thin-lens equation holds, the image tip lies on both construction rays,
// and each ray passes where it must.
TEST(ThinLens, GeometryHoldsOverASweepOfSetUps)
{
    int images = 0;
    for (const double axisY : {-60.0, 0.0, 175.0, 301.0}) {
        for (const double lensX : {150.0, 300.0, 777.0}) {
            for (double f = 1; f <= 400; f += 13) {
                // Distances run 350, 343, ... 7, never 0, so the central ray must exist in every
                // set-up. They equal f at 14, 105, 196 and 287, which covers the no-image case.
                for (double objectX = lensX - 350; objectX < lensX - 1; objectX += 7) {
                    for (const double h : {-120.0, -1.0, 0.0, 1.0, 50.0, 170.0}) {
                        BenchState s;
                        InitBench(s);
                        s.AxisY = axisY;
                        s.LensX = lensX;
                        s.FocalLength = f;
                        s.ObjectX = objectX;
                        s.ObjectHeight = h;
                        const double d = lensX - objectX;
                        const double tipY = axisY - h;
                        SCOPED_TRACE(testing::Message()
                                     << "axis " << axisY << " lens " << lensX << " f " << f
                                     << " object " << objectX << " h " << h);

                        // Empty for f = 1, the first focal length of the sweep.
                        if (const auto end = ParallelRayEndY(s)) {
                            // Through the far focal point.
                            const double atFocus = tipY + (*end - tipY) * f / (BenchEndX - lensX);
                            // The tolerance grows with the ray's end, because rounding error does
                            // too.
                            EXPECT_NEAR(atFocus, axisY, 1e-9 * (1 + std::fabs(*end)));
                        }
                        const auto central = CentralRayEndY(s);
                        ASSERT_TRUE(central.has_value());
                        // Through the lens centre.
                        const double atLens = tipY + (*central - tipY) * d / (BenchEndX - objectX);
                        EXPECT_NEAR(atLens, axisY, 1e-9 * (1 + std::fabs(*central)));

                        const bool exists = ComputeImage(s);
                        // Both are whole numbers held exactly, so comparing doubles for equality
                        // is sound here.
                        EXPECT_EQ(exists, d != f);
                        if (!exists) {
                            continue;
                        }
                        ++images;
                        const double di = *s.ImageX - lensX;
                        EXPECT_NEAR(1 / d + 1 / di, 1 / f, 1e-9 / f);
                        EXPECT_EQ(IsVirtualImage(s), d < f);
                        EXPECT_EQ(ImageSign(s, 1), d < f ? -1 : 1);

                        const double onCentral = tipY + (*s.ImageX - objectX) / d * h;
                        const double onParallel = tipY + (*s.ImageX - lensX) / f * h;
                        // The else branch expects a limited tip from 32000 on, which relies on the
                        // sweep's values: none lands between 32000 and the limit. The nearest is
                        // 32820, from f = 274, d = 273, h = -120 and axis -60. Check this again
                        // when changing the ranges or steps.
                        if (std::fabs(onCentral) < 32000) {
                            EXPECT_LE(std::fabs(s.ImageTipY - onCentral), 0.5 + 1e-6);
                            EXPECT_LE(std::fabs(s.ImageTipY - onParallel), 0.5 + 1e-6);
                        } else {
                            EXPECT_EQ(s.ImageTipY, onCentral > 0 ? 32767 : -32768);
                        }
                    }
                }
            }
        }
    }
    // Guards against a sweep that passes because its loops or the early continue skipped nearly
    // everything.
    EXPECT_GT(images, 10000);
}

}  // namespace
}  // namespace optica
