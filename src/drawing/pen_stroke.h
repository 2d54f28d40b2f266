#pragma once

#include "drawing/window_services.h"

namespace optica {

// How a pen one client pixel wide draws a segment that is not filled as
// StraightSegmentPixels' device pixels (a slanted or dotted one): every shell
// and every picture strokes it the same way, in client pixels.
//
// The pen runs along the middle of the client pixels it covers, so that a
// line covers the same pixels at any scale as at 1:1. A dotted line sets one
// pixel in three counted along its longer axis, from the outer edge of its
// first pixel to that of its last; a segment of no length sets its one pixel.
struct PenStroke {
    double fromX = 0;
    double fromY = 0;
    double toX = 0;
    double toY = 0;
    // Dotted: the length of each dot along the segment, the gaps twice as
    // long, drawn with flat ends; 0 for a solid line with square ends.
    double dot = 0;
    // No length: the one client pixel whose middle is (fromX, fromY).
    bool point = false;
    friend bool operator==(const PenStroke&, const PenStroke&) = default;
};

PenStroke PenStrokeOf(float x1, float y1, float x2, float y2, DrawStyle style);

}  // namespace optica
