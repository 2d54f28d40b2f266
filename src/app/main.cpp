#include <QApplication>
#include <cstdio>

#include "shell/app_identity.h"
#include "shell/display_check.h"
#include "shell/form1.h"

int main(int argc, char* argv[])
{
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
    window.show();
    return QApplication::exec();
}
