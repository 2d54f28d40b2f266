/*
 * Converts a line's end coordinates into a stroke between pixel centres, lengthened at both ends
 * when dotted.
 */
#include "drawing/pen_stroke.h"

#include <algorithm>
#include <cmath>

namespace optica {

PenStroke PenStrokeOf(float x1, float y1, float x2, float y2, DrawStyle style)
{
    PenStroke stroke{x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5};
    if (x1 == x2 && y1 == y2) {
        stroke.point = true;
        return stroke;
    }
    if (style == DrawStyle::Dotted) {
        const double rx = stroke.toX - stroke.fromX;
        const double ry = stroke.toY - stroke.fromY;
        // Not 0, since equal ends returned earlier. From (0, 0) to (4, 3) there are 4 steps of
        // 1.25; half a step more at each end makes room for 5 dots.
        const double steps = std::max(std::fabs(rx), std::fabs(ry));
        stroke.dot = std::hypot(rx, ry) / steps;
        stroke.fromX -= rx * 0.5 / steps;
        stroke.fromY -= ry * 0.5 / steps;
        stroke.toX += rx * 0.5 / steps;
        stroke.toY += ry * 0.5 / steps;
    }
    return stroke;
}

}  // namespace optica
