#pragma once

#include <functional>
#include <vector>

#include "scene.h"

namespace optica::screenshots {

using SceneList = std::vector<const Scene*>;

// Qt fixes the scale factor once per process, so the scenes of each pixel
// ratio are rendered by a child process of their own: `render` runs in a fresh
// fork for every ratio among `scenes`, with that ratio's scenes in order. Call
// it before anything creates a QApplication. Returns 0 when every child
// returned 0.
int RenderPerRatio(const SceneList& scenes,
                   const std::function<int(double pixelRatio, const SceneList& group)>& render);

}  // namespace optica::screenshots
