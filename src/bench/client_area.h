#pragma once

namespace optica {

// The client area that every shell gives the bench, in pixels: what can be
// seen of it. The drawing never depends on it; the words do, to say whether
// the image is in sight.
inline constexpr int ClientWidth = 563;
inline constexpr int ClientHeight = 316;

// The strip of numbers below the bench ("Mesures"), from y ClientHeight down:
// the client area grows by it while the strip is shown.
inline constexpr int StripHeight = 60;

constexpr int ClientHeightWith(bool strip)
{
    return strip ? ClientHeight + StripHeight : ClientHeight;
}

}  // namespace optica
