#include "window_shot.h"

#include <QCoreApplication>
#include <stdexcept>
#include <string>

#include "shell/bench_view.h"
#include "shell/form1.h"

namespace optica::screenshots {

QImage Shoot(const Scene& scene)
{
    Form1 window;
    window.show();
    QCoreApplication::processEvents();
    if (window.devicePixelRatio() != scene.pixelRatio) {
        throw std::runtime_error("scene " + std::string(scene.name) + " needs pixel ratio " +
                                 std::to_string(scene.pixelRatio) + ", the window has " +
                                 std::to_string(window.devicePixelRatio()));
    }
    scene.setUp(window);
    // grab() paints through the same paint events as the screen, at the
    // window's pixel ratio.
    if (scene.shot == Shot::ClientArea) {
        return window.benchView().grab().toImage();
    }
    return window.grab().toImage();
}

}  // namespace optica::screenshots
