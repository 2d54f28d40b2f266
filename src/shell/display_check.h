#pragma once

namespace optica {

// True when Qt has somewhere to open a window: a chosen platform plugin, or an
// X11 or Wayland display.
bool HasDisplay();

}  // namespace optica
