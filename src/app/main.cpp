/*
 * Starts the application in stages: the command line first, which may end the run, then the
 * display check, and last the Qt application with its window.
 */
#include <QApplication>
#include <cstdio>
#include <string_view>
#include <vector>

#include "shell/app_identity.h"
#include "shell/command_line.h"
#include "shell/display_check.h"
#include "shell/form1.h"

int main(int argc, char* argv[])
{
    // Read before the display is looked for: a bad link is told as such anywhere.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const optica::CommandLine line = optica::ReadCommandLine(args);
    // Tests for presence, not value: a status of 0 also ends the run, with its text on stdout.
    if (line.exitStatus) {
        std::fputs(line.text.c_str(), *line.exitStatus == 0 ? stdout : stderr);
        return *line.exitStatus;
    }
    // Checked before QApplication is built, since Qt aborts the process when it can't reach a
    // display.
    if (!optica::HasDisplay()) {
        std::fputs(
            "optica needs a graphical display, and none is set (DISPLAY, WAYLAND_DISPLAY or "
            "QT_QPA_PLATFORM).\n"
            "On a machine without one, run it inside a virtual display: xvfb-run -a optica\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    optica::SetApplicationIdentity();
    optica::Form1 window;
    if (line.scene) {
        window.Open(*line.scene);
    }
    window.show();
    return QApplication::exec();
}
