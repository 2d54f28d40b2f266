// The bench on a high-density screen: the same picture in client pixels, each
// client pixel drawn as a square of device pixels, with nothing smoothed.
#include <gtest/gtest.h>

#include <QAction>
#include <cmath>
#include <set>

#include "pixels.h"

namespace optica::test {
namespace {

class RenderScaled : public ::testing::Test {
protected:
    ShownWindow window;
    std::string bg = window.Background();
};

TEST_F(RenderScaled, AtRatioTwoTheAxisIsTheTwoDeviceRowsOfItsClientRow)
{
    const QImage img = window.Render(2);
    ASSERT_EQ(img.size(), QSize(1126, 632));
    for (const int x : {0, 1, 100, 301, 700, 1125}) {
        EXPECT_EQ(At(img, x, 349), bg) << "x " << x;
        EXPECT_EQ(At(img, x, 350), kBlack) << "x " << x;
        EXPECT_EQ(At(img, x, 351), kBlack) << "x " << x;
        EXPECT_EQ(At(img, x, 352), bg) << "x " << x;
    }
    // The lens, client column 300, from client row 45 to 305 inclusive.
    for (const int y : {90, 200, 400, 611}) {
        EXPECT_EQ(At(img, 599, y), bg) << "y " << y;
        EXPECT_EQ(At(img, 600, y), kBrown) << "y " << y;
        EXPECT_EQ(At(img, 601, y), kBrown) << "y " << y;
        EXPECT_EQ(At(img, 602, y), bg) << "y " << y;
    }
    EXPECT_EQ(At(img, 600, 89), bg);
    EXPECT_EQ(At(img, 600, 90), kBrown);
    EXPECT_EQ(At(img, 600, 611), kBrown);
    EXPECT_EQ(At(img, 600, 612), bg);
}

TEST_F(RenderScaled, AtRatioTwoAGridLineIsTwoDeviceColumnsWide)
{
    window.form().mnuTrama().trigger();
    const QImage img = window.Render(2);
    for (const int y : {90, 240, 530}) {
        EXPECT_EQ(At(img, 49, y), bg) << "y " << y;
        EXPECT_EQ(At(img, 50, y), kGrey) << "y " << y;
        EXPECT_EQ(At(img, 51, y), kGrey) << "y " << y;
        EXPECT_EQ(At(img, 52, y), bg) << "y " << y;
    }
    EXPECT_EQ(At(img, 70, 49), bg);
    EXPECT_EQ(At(img, 70, 50), kGrey);
    EXPECT_EQ(At(img, 70, 51), kGrey);
    EXPECT_EQ(At(img, 70, 52), bg);
}

// Columns of the dotted segment from (x1, y1) to (x2, y2), a client pixel
// apart, between its quarter and three-quarter points: runs of columns that
// hold green within a client pixel of the line, and how wide the widest run is.
struct Dots {
    int runs = 0;
    int widest = 0;
};

Dots DotsAlong(const QImage& img, qreal ratio, QPointF from, QPointF to)
{
    Dots dots;
    int run = 0;
    const int first = static_cast<int>(std::ceil((from.x() + (to.x() - from.x()) / 4) * ratio));
    const int last = static_cast<int>((from.x() + 3 * (to.x() - from.x()) / 4) * ratio);
    for (int col = first; col <= last; ++col) {
        const qreal x = col / ratio;
        const qreal y = from.y() + (to.y() - from.y()) * (x - from.x()) / (to.x() - from.x());
        const int row = static_cast<int>(y * ratio);
        const bool green = Count(img, QRect(col, row - int(ratio), 1, 3 * int(ratio)), kGreen) > 0;
        if (green) {
            ++run;
            dots.widest = std::max(dots.widest, run);
        } else {
            dots.runs += run > 0 ? 1 : 0;
            run = 0;
        }
    }
    return dots;
}

TEST_F(RenderScaled, AtRatioTwoTheConstructionKeepsItsDotsOnlyLarger)
{
    window.bench().ObjectX = 250;  // virtual image, tip at (200, 75)
    const QImage one = window.Render(1);
    const QImage two = window.Render(2);
    for (const QPointF end : {QPointF(250, 125), QPointF(300, 125)}) {
        SCOPED_TRACE(end.x());
        const Dots atOne = DotsAlong(one, 1, {200, 75}, end);
        const Dots atTwo = DotsAlong(two, 2, {200, 75}, end);
        EXPECT_GT(atOne.runs, 5);
        // As many dots over the same stretch, each twice as wide.
        EXPECT_NEAR(atTwo.runs, atOne.runs, 1);
        EXPECT_GE(atTwo.widest, 2 * atOne.widest);
        EXPECT_LT(atTwo.widest, 3 * atOne.widest + 1);
    }
}

TEST_F(RenderScaled, AtRatioTwoTheLabelsKeepTheirPlaceBesideTheLines)
{
    window.bench().HintVisible = 1;
    window.bench().HintX = 150;
    window.bench().HintY = 165;
    const QImage one = window.Render(1);
    const QImage two = window.Render(2);
    struct Label {
        const char* text;
        QRect area;
        std::string colour;
    };
    for (const Label& l :
         {Label{"Objecte", {80, 0, 80, 44}, kBlue}, Label{"Lent", {280, 0, 80, 44}, kBrown},
          Label{"Focus", {380, 0, 80, 44}, kBlack}, Label{"hint", {150, 165, 220, 8}, kRed}}) {
        SCOPED_TRACE(l.text);
        const QRect inkOne = Extent(one, l.area, l.colour);
        const QRect area(l.area.topLeft() * 2, l.area.size() * 2);
        const QRect inkTwo = Extent(two, area, l.colour);
        ASSERT_FALSE(inkOne.isEmpty());
        ASSERT_FALSE(inkTwo.isEmpty());
        // The glyphs are drawn from a larger font, so their outline may differ
        // by a device pixel or two, never by a client pixel's worth of drift.
        EXPECT_NEAR(inkTwo.left(), 2 * inkOne.left(), 2);
        EXPECT_NEAR(inkTwo.top(), 2 * inkOne.top(), 2);
        EXPECT_NEAR(inkTwo.right(), 2 * inkOne.right() + 1, 3);
        EXPECT_NEAR(inkTwo.bottom(), 2 * inkOne.bottom() + 1, 3);
    }
}

TEST_F(RenderScaled, NothingIsSmoothedAtRatiosAboveOne)
{
    const std::set<std::string> palette{bg, kBlack, kGrey, kBlue, kGreen, kRed, kBrown};
    struct Scene {
        const char* name;
        double objectX;
        bool grid;
        bool hint;
    };
    for (const Scene& scene : {Scene{"default", 100, false, false}, Scene{"grid", 100, true, false},
                               Scene{"virtual", 250, true, true}}) {
        window.bench().ObjectX = scene.objectX;
        window.form().mnuTrama().setChecked(scene.grid);
        window.bench().HintVisible = scene.hint ? 1 : 0;
        window.bench().HintX = 150;
        window.bench().HintY = 165;
        for (const qreal ratio : {1.5, 2.0}) {
            SCOPED_TRACE(std::string(scene.name) + " at " + std::to_string(ratio));
            const QImage img = window.Render(ratio);
            // Whole device pixels of the client area only.
            const int w = static_cast<int>(563 * ratio);
            const int h = static_cast<int>(316 * ratio);
            int others = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    others += palette.count(At(img, x, y)) == 0 ? 1 : 0;
                }
            }
            EXPECT_EQ(others, 0);
            // Every colour of the scene is there.
            EXPECT_GT(Count(img, img.rect(), kRed), 0);
            EXPECT_GT(Count(img, img.rect(), kBrown), 0);
            EXPECT_EQ(Count(img, img.rect(), kGrey) > 0, scene.grid);
        }
    }
}

}  // namespace
}  // namespace optica::test
