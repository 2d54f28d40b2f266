#include <gtest/gtest.h>

#include <QAction>

#include "pixels.h"

namespace optica::test {
namespace {

class RenderBench : public ::testing::Test {
protected:
    ShownWindow window;
    std::string bg = window.Background();
};

TEST_F(RenderBench, ClientAreaIs563By316)
{
    const QImage img = window.Grab();
    EXPECT_EQ(img.width(), 563);
    EXPECT_EQ(img.height(), 316);
}

TEST_F(RenderBench, AxisIsOneBlackRowAcrossTheWholeWidth)
{
    const QImage img = window.Grab();
    // Everywhere the other layers leave it alone.
    for (const int x : {0, 1, 50, 150, 250, 350, 450, 550, 562}) {
        EXPECT_EQ(At(img, x, 175), kBlack) << "x " << x;
        EXPECT_EQ(At(img, x, 174), bg) << "x " << x;
        EXPECT_EQ(At(img, x, 176), bg) << "x " << x;
    }
}

TEST_F(RenderBench, FocalTicksAreBlackAndTenPixelsLong)
{
    const QImage img = window.Grab();
    for (const int x : {200, 400}) {
        for (const int y : {171, 173, 177, 179}) {
            EXPECT_EQ(At(img, x, y), kBlack) << x << ',' << y;
        }
        EXPECT_EQ(At(img, x, 168), bg) << x;
        EXPECT_EQ(At(img, x, 182), bg) << x;
        EXPECT_EQ(At(img, x - 1, 172), bg) << x;
        EXPECT_EQ(At(img, x + 1, 172), bg) << x;
    }
}

TEST_F(RenderBench, LensIsBrownWithBothHeadsPointingAway)
{
    const QImage img = window.Grab();
    for (const int y : {46, 100, 160, 190, 250, 304}) {
        EXPECT_EQ(At(img, 300, y), kBrown) << "y " << y;
    }
    EXPECT_EQ(At(img, 300, 42), bg);
    EXPECT_EQ(At(img, 300, 308), bg);
    // Upper head: strokes below its point; lower head: above its point.
    EXPECT_EQ(At(img, 295, 50), kBrown);
    EXPECT_EQ(At(img, 305, 50), kBrown);
    EXPECT_EQ(At(img, 295, 300), kBrown);
    EXPECT_EQ(At(img, 305, 300), kBrown);
    EXPECT_EQ(At(img, 295, 40), bg);
    EXPECT_EQ(At(img, 305, 310), bg);
    // The lens is drawn over the axis.
    EXPECT_EQ(At(img, 300, 174), kBrown);
}

TEST_F(RenderBench, ObjectIsABlueArrowPointingUp)
{
    const QImage img = window.Grab();
    for (const int y : {127, 150, 170}) {
        EXPECT_EQ(At(img, 100, y), kBlue) << "y " << y;
    }
    EXPECT_EQ(At(img, 100, 120), bg);
    EXPECT_EQ(At(img, 95, 130), kBlue);
    EXPECT_EQ(At(img, 105, 130), kBlue);
    EXPECT_EQ(At(img, 95, 120), bg);
    EXPECT_EQ(At(img, 105, 120), bg);
    // The object stands on the axis, drawn over it.
    EXPECT_EQ(At(img, 100, 175), kBlue);
}

TEST_F(RenderBench, ObjectBelowTheAxisPointsDown)
{
    window.bench().ObjectHeight = -40;
    const QImage img = window.Grab();
    EXPECT_EQ(At(img, 100, 190), kBlue);
    EXPECT_EQ(At(img, 100, 213), kBlue);
    EXPECT_EQ(At(img, 100, 220), bg);
    EXPECT_EQ(At(img, 95, 210), kBlue);
    EXPECT_EQ(At(img, 105, 210), kBlue);
    EXPECT_EQ(At(img, 95, 220), bg);
    EXPECT_EQ(At(img, 100, 150), bg);
}

TEST_F(RenderBench, LabelsSitOnTheLabelLineInTheirLayersColours)
{
    const QImage img = window.Grab();
    struct Label {
        const char* text;
        int x;
        std::string colour;
    };
    for (const Label& l : {Label{"Objecte", 100, kBlue}, Label{"Lent", 300, kBrown},
                           Label{"Focus", 400, kBlack}, Label{"Imatge", 500, kRed}}) {
        SCOPED_TRACE(l.text);
        // Text position is the top-left corner: glyphs start at (x, 20), never above
        // or left of it.
        // Above the lens's upper end (y 45), so only the label is in the box.
        const QRect around(l.x - 20, 0, 80, 44);
        const QRect ink = Extent(img, around, l.colour);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), l.x);
        EXPECT_LE(ink.left(), l.x + 3);
        EXPECT_GE(ink.top(), 20);
        EXPECT_LE(ink.top(), 24);
        EXPECT_LE(ink.bottom(), 40);
        EXPECT_GE(ink.width(), 15);
        EXPECT_GT(Count(img, ink, l.colour), 20);
        // Nothing else is drawn above the label line there.
        EXPECT_EQ(CountNot(img, QRect(l.x - 20, 0, 80, 20), bg), 0);
    }
}

TEST_F(RenderBench, GridIsOffAtStartAndGreyUnderEverythingWhenOn)
{
    // Below the labels, whose smoothed edges may blend to any shade.
    const QRect belowLabels(0, 40, 563, 276);
    QImage img = window.Grab();
    EXPECT_EQ(Count(img, belowLabels, kGrey), 0);

    window.form().mnuTrama().trigger();
    img = window.Grab();
    // Lines every 25 px, none at 0.
    EXPECT_EQ(At(img, 25, 10), kGrey);
    EXPECT_EQ(At(img, 550, 10), kGrey);
    EXPECT_EQ(At(img, 10, 25), kGrey);
    EXPECT_EQ(At(img, 10, 300), kGrey);
    EXPECT_EQ(At(img, 0, 10), bg);
    EXPECT_EQ(At(img, 10, 0), bg);
    EXPECT_EQ(At(img, 24, 10), bg);
    EXPECT_EQ(At(img, 26, 10), bg);
    EXPECT_EQ(At(img, 12, 12), bg);
    // Every other layer lies over the grid.
    EXPECT_EQ(At(img, 25, 175), kBlack);
    EXPECT_EQ(At(img, 300, 100), kBrown);
    EXPECT_EQ(At(img, 100, 150), kBlue);
    EXPECT_EQ(At(img, 500, 200), kRed);
    EXPECT_EQ(At(img, 200, 125), kGreen);

    window.form().mnuTrama().trigger();
    img = window.Grab();
    EXPECT_EQ(Count(img, belowLabels, kGrey), 0);
}

TEST_F(RenderBench, EveryRedrawClearsWhatTheLastOneDrew)
{
    QImage img = window.Grab();
    EXPECT_EQ(At(img, 100, 150), kBlue);
    window.bench().ObjectX = 50;
    window.bench().AxisY = 200;
    window.RenderOver(img);
    // The old stem is gone; the new rays leave (100, 135) and (100, 170) empty.
    EXPECT_EQ(At(img, 100, 135), bg);
    EXPECT_EQ(At(img, 100, 170), bg);
    EXPECT_EQ(At(img, 50, 175), kBlue);
    EXPECT_EQ(At(img, 20, 175), bg);
    EXPECT_EQ(At(img, 20, 200), kBlack);
    // Redrawing onto garbage gives the same picture as a fresh one.
    QImage dirty(img.size(), QImage::Format_RGB32);
    dirty.fill(Qt::magenta);
    window.RenderOver(dirty);
    EXPECT_EQ(dirty, window.Grab());
}

TEST_F(RenderBench, HintIsRedAndDrawnOverEverything)
{
    QImage img = window.Grab();
    const QRect hintBox(150, 165, 220, 22);
    EXPECT_EQ(Count(img, hintBox, kRed), 0);

    window.bench().HintVisible = 1;
    window.bench().HintX = 150;
    window.bench().HintY = 165;
    img = window.Grab();
    const QRect ink = Extent(img, hintBox, kRed);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 150);
    EXPECT_LE(ink.left(), 153);
    EXPECT_GE(ink.top(), 165);
    EXPECT_GT(ink.width(), 150);  // the whole sentence, not a word
    // Its glyphs cover the black axis and the green rays where they cross them.
    EXPECT_GT(Count(img, QRect(150, 175, 200, 1), kRed), 0);
    EXPECT_LT(Count(img, QRect(150, 175, 200, 1), kBlack), 200);

    window.bench().HintVisible = 0;
    img = window.Grab();
    EXPECT_EQ(Count(img, hintBox, kRed), 0);
}

}  // namespace
}  // namespace optica::test
