#pragma once

#include <QApplication>
#include <memory>

#include "shell/command_line.h"

namespace optica {

// The QApplication, made from the command line, and the program's own command
// line: Qt takes its own options (and their values) out of argc and argv and
// opens the platform that they or the environment name, and what is left is
// read (ReadCommandLine). Where no platform opens, Qt would abort; the program
// ends instead with status 1 and says so in Catalan, Qt's own reason after it,
// unless its own command line already ends it (help, a bad link), which it
// does with no display too. What Qt said while starting is passed on once the
// window is to open; a command line that ends the program shows only its own
// text. argc and argv must outlive the application, as Qt requires: main's own.
struct Started {
    std::unique_ptr<QApplication> app;
    CommandLine line;
};
Started StartApplication(int& argc, char** argv);

}  // namespace optica
