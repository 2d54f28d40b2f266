#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "bench/scene_link.h"

namespace optica {

// What the command line asks of the program: `optica [LINK]`, the link being a
// whole address or only its part after '#'. It is read once QApplication has
// taken Qt's own options out (StartApplication): any other is unknown.
struct CommandLine {
    // The scene to open; none for the start-up scene.
    std::optional<SceneSetup> scene;
    // Set when the program must end before it opens its window, with this
    // status and `text` for standard output (status 0) or standard error.
    std::optional<int> exitStatus;
    std::string text;
};

// The exit status of a bad link, or of a command line that is not `optica [LINK]`.
inline constexpr int UsageExitStatus = 2;

// `args` without the program's name.
CommandLine ReadCommandLine(std::span<const std::string_view> args);

}  // namespace optica
