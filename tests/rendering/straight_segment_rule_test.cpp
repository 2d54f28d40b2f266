// The pixels that every shell fills for a line along a row or a column are
// those that Qt's raster engine sets for the desktop's pens: measured here
// over whole, fractional and random coordinates at device ratios from 0.25 to 4.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <random>

#include "drawing/straight_segment.h"

namespace optica::test {
namespace {

// The device pixels set, as a rectangle; empty when none, and flagged when
// the set pixels are no rectangle.
QRect SetPixels(const QImage& image, bool& solid)
{
    QRect box;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != 0xffffffff) {
                box |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    }
    solid = count == box.width() * box.height();
    return box;
}

// The segment as the desktop strokes it: the cosmetic one-pixel pen at 1:1;
// otherwise a pen one client pixel wide, with its square cap, along the
// middle of the client pixels.
QRect StrokedByQt(QImage& image, double ratio, QPointF from, QPointF to, bool& solid)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    // What a screen scaled by the ratio does to the painter; an image's own
    // ratio below 1 would not scale it.
    painter.scale(ratio, ratio);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (ratio == 1.0) {
        QPen pen(Qt::black);
        pen.setWidth(1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(from, to);
    } else {
        painter.setPen(QPen(QColor(Qt::black), 1.0));
        const QPointF centre(0.5, 0.5);
        painter.drawLine(from + centre, to + centre);
    }
    painter.end();
    return SetPixels(image, solid);
}

TEST(StraightSegmentRule, SetsThePixelsThatQtsRasterEngineSets)
{
    std::mt19937 engine(20261214);
    std::uniform_int_distribution<int> sixtyFourths(4 * 64, 60 * 64);
    std::uniform_real_distribution<float> anywhere(4, 60);
    std::uniform_real_distribution<float> shortRun(0, 2);
    for (const double ratio :
         {0.25, 0.5, 0.67, 0.75, 0.9, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0}) {
        const int side = static_cast<int>(70 * std::max(ratio, 1.0));
        QImage image(side, side, QImage::Format_RGB32);
        int compared = 0;
        for (int i = 0; i < 600; ++i) {
            // Sixty-fourths put ends and centres on the pixels' edges, where
            // the rounding shows; random values and short runs, the rest.
            const auto pick = [&] {
                return i % 2 == 0 ? static_cast<float>(sixtyFourths(engine)) / 64
                                  : anywhere(engine);
            };
            const float at = pick();
            const float a = pick();
            const float b = i % 5 == 0 ? a : i % 5 == 1 ? a + shortRun(engine) : pick();
            const bool vertical = i % 3 != 0;
            const QPointF from = vertical ? QPointF(at, a) : QPointF(a, at);
            const QPointF to = vertical ? QPointF(at, b) : QPointF(b, at);
            const auto rule = StraightSegmentPixels(
                static_cast<float>(from.x()), static_cast<float>(from.y()),
                static_cast<float>(to.x()), static_cast<float>(to.y()), ratio);
            if (from == to) {
                // A point between pixels follows rules of Qt's own, which
                // changed between its releases; the rule leaves it alone.
                EXPECT_EQ(rule.has_value(), at == std::floor(at) && a == std::floor(a));
                continue;
            }
            bool solid = false;
            const QRect qt = StrokedByQt(image, ratio, from, to, solid);
            ASSERT_TRUE(rule.has_value());
            if (qt.isEmpty()) {
                // Qt's raster engine counts in 64ths of a device pixel and
                // draws nothing for a segment shorter than that; the shells
                // draw its pixels, as for a point, so that no line vanishes.
                EXPECT_LT(QLineF(from, to).length() * ratio, 1.0 / 64);
                EXPECT_GT(rule->width * rule->height, 0);
                continue;
            }
            ASSERT_TRUE(solid) << "Qt set no rectangle of pixels";
            EXPECT_EQ(QRect(rule->x, rule->y, rule->width, rule->height), qt)
                << "ratio " << ratio << ", from (" << from.x() << ", " << from.y() << ") to ("
                << to.x() << ", " << to.y() << ")";
            ++compared;
        }
        EXPECT_GT(compared, 400);
    }
}

}  // namespace
}  // namespace optica::test
