/*
 * Settles the command line first, then either prints its text and exits or shows the window,
 * opening a scene if one was given.
 */
#include <QApplication>
#include <cstdio>

#include "shell/app_identity.h"
#include "shell/application_start.h"
#include "shell/form1.h"

int main(int argc, char* argv[])
{
    const optica::Started started = optica::StartApplication(argc, argv);
    const optica::CommandLine& line = started.line;
    // Tests presence, not value: status 0 also exits here, with its text on stdout.
    if (line.exitStatus) {
        std::fputs(line.text.c_str(), *line.exitStatus == 0 ? stdout : stderr);
        return *line.exitStatus;
    }
    optica::SetApplicationIdentity();
    optica::Form1 window;
    if (line.scene) {
        window.Open(*line.scene);
    }
    window.show();
    return QApplication::exec();
}
