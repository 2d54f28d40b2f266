#pragma once

namespace optica {

// The client area that every shell gives the bench, in pixels: what can be
// seen of it. The drawing never depends on it; the words do, to say whether
// the image is in sight.
inline constexpr int ClientWidth = 563;
inline constexpr int ClientHeight = 316;

}  // namespace optica
