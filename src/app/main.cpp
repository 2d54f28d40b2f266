#include <QApplication>
#include <cstdio>

#include "shell/display_check.h"
#include "shell/form1.h"

int main(int argc, char* argv[])
{
    if (!optica::HasDisplay()) {
        std::fputs(
            "optica needs a graphical display; on a machine without one, run it as: "
            "xvfb-run -a scripts/run\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    optica::Form1 window;
    window.show();
    return QApplication::exec();
}
