#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "bench/bench_state.h"
#include "bench/exercise.h"
#include "bench/scene_description.h"

class QMimeData;

namespace optica {

// What a copy of the scene puts on the clipboard, for a worksheet or a course
// page: `picture` as an image (PNG, and the platform's other image formats),
// the scene as SVG ("image/svg+xml") for the programs that take vectors, and
// the text of ClipboardLinkText.
std::unique_ptr<QMimeData> SceneClipboardData(const BenchState& state, SceneOptions options,
                                              const Exercise& exercise, const QImage& picture);

// The scene's link as it follows a page's address, '#' included: pasted after
// the address of the page it opens the scene there, and `optica` opens it as
// it is, the exercise's locks and marker with it. For a scene beyond what a
// link holds, a sentence that says so.
std::string ClipboardLinkText(const BenchState& state, SceneOptions options,
                              const Exercise& exercise);

}  // namespace optica
