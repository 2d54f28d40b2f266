#pragma once

#include <span>
#include <string_view>

namespace optica {
class Form1;
}

namespace optica::screenshots {

// What a picture holds: the whole window, or its client area alone (whose
// device pixels then start at a whole pixel whatever the menu bar's height).
enum class Shot { Window, ClientArea };

// One named picture for the documentation: how to set up the shown window
// before it is captured, and at which device pixel ratio.
struct Scene {
    std::string_view name;  // also the file name, without ".png"
    std::string_view summary;
    double pixelRatio;  // device pixels per client pixel
    void (*setUp)(Form1& window);
    Shot shot = Shot::Window;
};

std::span<const Scene> Scenes();

// Null when no scene has that name.
const Scene* FindScene(std::string_view name);

}  // namespace optica::screenshots
