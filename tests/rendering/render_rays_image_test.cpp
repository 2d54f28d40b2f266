#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pixels.h"
#include "thin_lens_scenes.h"

namespace optica::test {
namespace {

class RenderOptics : public ::testing::Test {
protected:
    ShownWindow window;
    std::string bg = window.Background();
};

TEST_F(RenderOptics, DefaultRaysAreGreenAndRunToTheEdge)
{
    const QImage img = window.Grab();
    // Parallel ray: level to the lens, then through the far focal point.
    for (const int x : {110, 200, 290}) {
        EXPECT_EQ(At(img, x, 125), kGreen) << "x " << x;
    }
    EXPECT_TRUE(Near(img, 350, 150, kGreen));
    EXPECT_TRUE(Near(img, 400, 175, kGreen));
    EXPECT_TRUE(Near(img, 562, 256, kGreen));
    // Central ray: through the lens centre.
    EXPECT_TRUE(Near(img, 200, 150, kGreen));
    EXPECT_TRUE(Near(img, 300, 175, kGreen));
    EXPECT_TRUE(Near(img, 562, 240, kGreen));
    // The two cross at the image's tip.
    EXPECT_TRUE(Near(img, 500, 225, kGreen));
}

// Each classic scene in the window: the image's stem red where it crosses the
// client area and nothing red where it does not, the arrow pointing its way,
// the label at the image when it is labelled, the rays green.
TEST_F(RenderOptics, ClassicScenes)
{
    for (const ThinLensScene& scene : kThinLensScenes) {
        SCOPED_TRACE(scene.name);
        window.bench() = scene.Bench();
        const QImage img = window.Grab();
        const auto axisY = static_cast<int>(window.bench().AxisY);
        const auto& image = scene.image;
        const int x = image ? static_cast<int>(std::floor(image->x)) : 0;
        const bool inSight = image && x >= 0 && x < img.width();
        if (!inSight) {
            EXPECT_EQ(Count(img, img.rect(), kRed), 0);
            EXPECT_GT(Count(img, img.rect(), kGreen), 300);
            continue;
        }
        const int tipY = image->tipY;
        // Along the stem, between the axis and the tip, inside the window.
        const int from = std::clamp(std::min(axisY, tipY) + 2, 0, img.height() - 1);
        const int to = std::clamp(std::max(axisY, tipY) - 2, 0, img.height() - 1);
        for (int y = from; y <= to; y += 7) {
            EXPECT_EQ(At(img, x, y), kRed) << "stem at y " << y;
        }
        if (std::abs(tipY - axisY) >= 20 && x >= 10 && tipY >= 10 && tipY < img.height() - 10) {
            // The left barb: beside the stem on the side the arrow comes from.
            EXPECT_EQ(At(img, x - 5, tipY - 5 * image->sign), kRed);
            EXPECT_EQ(At(img, x - 5, tipY + 5 * image->sign), bg);
        }
        if (image->labelled) {
            EXPECT_GT(Count(img, QRect(x, 20, 60, 16), kRed), 20);
        }
        if (scene.centralEndY) {
            // Through the lens centre.
            EXPECT_TRUE(Near(img, 300, axisY, kGreen));
        }
    }
}

TEST_F(RenderOptics, RaysOffRemovesEveryGreenPixelButKeepsTheImage)
{
    window.form().mnuFeixos().trigger();
    ASSERT_FALSE(window.form().mnuFeixos().isChecked());
    QImage img = window.Grab();
    EXPECT_EQ(Count(img, img.rect(), kGreen), 0);
    EXPECT_EQ(At(img, 500, 200), kRed);
    EXPECT_GT(Count(img, QRect(500, 20, 60, 16), kRed), 20);

    window.form().mnuFeixos().trigger();
    img = window.Grab();
    EXPECT_EQ(At(img, 200, 125), kGreen);
}

class RenderVirtual : public RenderOptics {
protected:
    void SetUp() override { window.bench().ObjectX = 250; }
};

TEST_F(RenderVirtual, ImageIsAnUprightRedArrowDrawnOverTheLeftFocalTick)
{
    const QImage img = window.Grab();
    for (const int y : {77, 100, 150, 172}) {
        EXPECT_EQ(At(img, 200, y), kRed) << "y " << y;
    }
    // Barbs below the tip. The right one lies under the dotted construction,
    // so it shows red only between the dots; the left one is clear.
    EXPECT_EQ(At(img, 195, 80), kRed);
    EXPECT_EQ(At(img, 192, 83), kRed);
    EXPECT_TRUE(At(img, 205, 80) == kRed || At(img, 205, 80) == kGreen);
    EXPECT_EQ(At(img, 195, 70), bg);
    EXPECT_EQ(At(img, 205, 70), bg);
    // The tick below the axis stays black.
    EXPECT_EQ(At(img, 200, 178), kBlack);
}

TEST_F(RenderVirtual, LabelIsImatgeVirtualAtTheImage)
{
    const QImage img = window.Grab();
    const QRect ink = Extent(img, QRect(180, 0, 160, 60), kRed);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 200);
    EXPECT_LE(ink.left(), 203);
    EXPECT_GE(ink.top(), 20);
    // Two words: wider than "Imatge" alone, drawn at the default image.
    QImage real;
    {
        ShownWindow fresh;
        real = fresh.Grab();
    }
    const QRect single = Extent(real, QRect(480, 0, 83, 60), kRed);
    ASSERT_FALSE(single.isEmpty());
    EXPECT_GT(ink.width(), single.width() + 20);
}

// Pixels along the segment from (x1, y1) to (x2, y2), from `skip` pixels after
// its start to 3 before its end.
struct Tally {
    int on = 0;
    int off = 0;
    int other = 0;
};

Tally AlongDiagonal(const QImage& img, int x1, int y1, int x2, int y2, const std::string& colour,
                    const std::string& bg, int skip = 3)
{
    Tally t;
    const int steps = x2 - x1;
    for (int i = skip; i <= steps - 3; ++i) {
        const int x = x1 + i;
        const int y = y1 + (y2 - y1) * i / steps;
        const std::string c = At(img, x, y);
        if (c == colour) {
            ++t.on;
        } else if (c == bg) {
            ++t.off;
        } else {
            ++t.other;
        }
    }
    return t;
}

TEST_F(RenderVirtual, ConstructionLinesAreDottedGreen)
{
    const QImage img = window.Grab();
    // Backward extension of the central ray: (200, 75) to (250, 125). Its first
    // 10 px run along the image's red barb, which shows between the dots.
    const Tally d1 = AlongDiagonal(img, 200, 75, 250, 125, kGreen, bg, 11);
    EXPECT_GT(d1.on, 5);
    EXPECT_GT(d1.off, 5);
    EXPECT_EQ(d1.other, 0);
    // The incident ray next to it is solid.
    const Tally r1 = AlongDiagonal(img, 250, 125, 300, 125, kGreen, bg);
    EXPECT_EQ(r1.off, 0);

    // Backward extension of the refracted ray: (200, 75) to (300, 125), half a
    // pixel down per pixel across, so look at each column around the line.
    int columnsWithDots = 0;
    int emptyColumns = 0;
    for (int x = 215; x <= 295; ++x) {
        const int y = 75 + (x - 200) / 2;
        if (Count(img, QRect(x, y - 1, 1, 3), kGreen) > 0) {
            ++columnsWithDots;
        } else {
            ++emptyColumns;
        }
    }
    EXPECT_GT(columnsWithDots, 10);
    EXPECT_GT(emptyColumns, 10);
}

TEST_F(RenderVirtual, NoConstructionWithRaysOff)
{
    window.form().mnuFeixos().trigger();
    const QImage img = window.Grab();
    EXPECT_EQ(Count(img, img.rect(), kGreen), 0);
    EXPECT_GT(Count(img, QRect(200, 20, 120, 16), kRed), 20);
}

TEST_F(RenderVirtual, LaterLinesAreSolidAgain)
{
    // After a dotted construction the next redraw's lines are solid.
    (void)window.Grab();
    window.bench().ObjectX = 100;
    const QImage img = window.Grab();
    for (int x = 1; x < 563; x += 7) {
        EXPECT_EQ(At(img, x, 175) == bg, false) << "axis gap at x " << x;
    }
    for (int y = 128; y < 175; ++y) {
        EXPECT_EQ(At(img, 100, y), kBlue) << "stem gap at y " << y;
    }
}

}  // namespace
}  // namespace optica::test
