#pragma once

#include <string>

#include "recording_surface.h"

namespace optica::test {

// Checks the scene in words against a recorded redraw of the same scene: the
// image's existence, kind, height and how much of it lies in the client area,
// all read from the red stem as drawn and the pixels the window sets for it,
// not from the construction the words are built on. Empty when they agree,
// else what disagrees.
std::string WordsDisagreeWithDrawing(const std::string& words, const RecordingSurface& drawing);

}  // namespace optica::test
