#pragma once

namespace optica::screenshots {

// Everything outside the program's code that changes its pixels is pinned, so
// that a picture changes only when the drawing does. Before the QApplication:
// the offscreen platform, no platform theme, and Qt's own high-DPI scaling at
// exactly `pixelRatio`.
void PinQtEnvironment(double pixelRatio);

// After the QApplication: the Fusion style with its own palette.
void PinQtLook();

}  // namespace optica::screenshots
