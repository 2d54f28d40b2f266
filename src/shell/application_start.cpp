#include "shell/application_start.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace optica {

namespace {

// Qt's messages while the application is made: held, to be shown after the
// program's own words if no platform opens, or passed on as usual if one does.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

struct Starting {
    int* argc = nullptr;
    char** argv = nullptr;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};
Starting starting;

// Whether an option is left that is neither help nor "--": one that Qt had
// not yet taken out when the platform failed, whose value may look like a link.
bool OptionsLeft(const std::vector<std::string_view>& args)
{
    for (const std::string_view arg : args) {
        if (arg == "--") {
            return false;
        }
        if (arg.size() >= 2 && arg.front() == '-' && arg != "-h" && arg != "--help") {
            return true;
        }
    }
    return false;
}

[[noreturn]] void EndWithoutAPlatform(const QString& why)
{
    const std::vector<std::string_view> args(starting.argv + 1, starting.argv + *starting.argc);
    const CommandLine line = ReadCommandLine(args);
    if (line.exitStatus && (*line.exitStatus == 0 || !OptionsLeft(args))) {
        std::fputs(line.text.c_str(), *line.exitStatus == 0 ? stdout : stderr);
        std::fflush(nullptr);
        std::_Exit(*line.exitStatus);
    }
    std::string text =
        "optica: no s'ha pogut obrir cap finestra. Cal una pantalla gràfica: una sessió X11 o "
        "Wayland (DISPLAY, WAYLAND_DISPLAY), o una plataforma de Qt triada amb QT_QPA_PLATFORM o "
        "amb l'opció -platform.\n"
        "En una màquina sense pantalla, obriu-lo dins d'una pantalla virtual: xvfb-run -a optica\n"
        "El que diu Qt:\n";
    QStringList lines;
    for (const HeldMessage& m : starting.held) {
        lines << m.text.split(QLatin1Char('\n'));
    }
    lines << why.split(QLatin1Char('\n'));
    for (const QString& l : lines) {
        if (!l.trimmed().isEmpty()) {
            text += "  " + l.trimmed().toStdString() + '\n';
        }
    }
    std::fputs(text.c_str(), stderr);
    std::fflush(nullptr);
    std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        EndWithoutAPlatform(text);
    }
    starting.held.push_back(
        {type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

Started StartApplication(int& argc, char** argv)
{
    starting.argc = &argc;
    starting.argv = argv;
    starting.previous = qInstallMessageHandler(HoldMessage);
    Started started;
    started.app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(starting.previous);
    // What Qt left of the command line is the program's own.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    started.line = ReadCommandLine(args);
    if (started.line.exitStatus) {
        starting.held.clear();
    }
    for (const HeldMessage& m : starting.held) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        if (starting.previous != nullptr) {
            starting.previous(m.type, context, m.text);
        }
    }
    starting.held.clear();
    return started;
}

}  // namespace optica
