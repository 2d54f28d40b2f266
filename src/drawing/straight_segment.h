#pragma once

#include <optional>

namespace optica {

// A rectangle of device pixels: the first column and row, and how many of each.
struct DevicePixels {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const DevicePixels&, const DevicePixels&) = default;
};

// The device pixels that a solid one-pixel line along a row or a column sets,
// from (x1, y1) to (x2, y2) in client pixels, at `ratio` device pixels per
// client pixel; nothing for a slanted segment, one with a coordinate that is
// not a number, or one of no length between pixels. Every shell fills exactly
// these, so such lines are sharp and the same everywhere, at any coordinate
// and any ratio.
//
// They are the pixels that Qt's raster engine sets for the desktop's pens: at
// 1:1 the cosmetic one-pixel pen sets the pixels its ends fall in and all
// between; above 1:1 the pen one client pixel wide with its square
// cap covers client pixels [min, max + 1] on each axis, and sets each device
// pixel whose centre lies beyond its first edge and not beyond its last;
// below 1:1, where that pen is narrower than a device pixel, Qt draws it one
// device pixel wide, from the pixel that the middle of the first client pixel
// falls in to that of the last.
std::optional<DevicePixels> StraightSegmentPixels(float x1, float y1, float x2, float y2,
                                                  double ratio);

}  // namespace optica
