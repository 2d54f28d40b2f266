#pragma once

#include <span>
#include <string_view>

namespace optica {
class Form1;
}

namespace optica::screenshots {

// One named picture for the documentation: how to set up the shown window
// before it is captured, and at which device pixel ratio.
struct Scene {
    std::string_view name;  // also the file name, without ".png"
    std::string_view summary;
    int pixelRatio;
    void (*setUp)(Form1& window);
};

std::span<const Scene> Scenes();

// Null when no scene has that name.
const Scene* FindScene(std::string_view name);

}  // namespace optica::screenshots
