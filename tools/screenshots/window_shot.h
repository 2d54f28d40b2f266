#pragma once

#include <QImage>

#include "scene.h"

namespace optica::screenshots {

// The program's window, menu bar and bench, set up as the scene says and
// rendered as the screen would show it. Needs a QApplication whose pixel ratio
// is the scene's; throws std::runtime_error otherwise.
QImage Shoot(const Scene& scene);

}  // namespace optica::screenshots
