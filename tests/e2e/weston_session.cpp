/*
 * Runs a headless Weston for one test, tells clients how to reach it and takes pictures of its
 * output. Start comes first: it picks the socket name and restricts the runtime folder that
 * ClientEnvironment then hands to the program under test and, through Screenshot, to the
 * screenshot tool. Failures come back as text, which Start returns and Screenshot writes to its
 * argument; Log supplies what the compositor said about them.
 */
#include "weston_session.h"

#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "x_session.h"

namespace optica::e2e {

namespace {

std::string Text(const QByteArray& bytes)
{
    return bytes.toStdString();
}

// Weston 12 and later name the renderer with --renderer; Weston 10 has only
// the older switch, which the later ones still take but may drop one day.
QString PixmanSwitch()
{
    // Both output streams are searched, so it does not matter which one carries the help. If
    // weston cannot be run at all, the older switch is chosen and Start reports the failure when
    // its own launch fails.
    const RunResult help = Run(QProcessEnvironment::systemEnvironment(), QStringLiteral("weston"),
                               {QStringLiteral("--help")});
    return (help.out + help.err).contains("--renderer") ? QStringLiteral("--renderer=pixman")
                                                        : QStringLiteral("--use-pixman");
}

}  // namespace

WestonSession::~WestonSession()
{
    // SIGTERM leaves the compositor five seconds to close by itself before it is killed. This runs
    // before the members are destroyed, so the server is stopped before its temporary folders are
    // removed.
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(5'000)) {
            server_.kill();
            server_.waitForFinished(5'000);
        }
    }
}

std::string WestonSession::Start(int width, int height)
{
    if (!runtime_.isValid() || !pictures_.isValid()) {
        return "no temporary folder: " + runtime_.errorString().toStdString();
    }
    // Wayland libraries refuse a runtime folder that others can enter.
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Process 4321 gets optica-test-4321. The socket lies in this session's own runtime folder.
    socket_ = QStringLiteral("optica-test-%1").arg(QCoreApplication::applicationPid());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Nothing of the desktop session that runs the tests may leak into the server; an inherited
    // WAYLAND_DEBUG would also flood its log with protocol messages.
    for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "WAYLAND_DEBUG", "DISPLAY"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    server_.setProcessEnvironment(env);
    // The compositor ends with the test program, even when that one is killed.
    server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.start(QStringLiteral("weston"),
                  {QStringLiteral("--backend=headless-backend.so"), PixmanSwitch(),
                   QStringLiteral("--width=%1").arg(width),
                   QStringLiteral("--height=%1").arg(height), QStringLiteral("--socket=") + socket_,
                   QStringLiteral("--debug"), QStringLiteral("--no-config"),
                   // No screen lock or blanking however long the test takes.
                   QStringLiteral("--idle-time=0"),
                   QStringLiteral("--log=") + runtime_.filePath(QStringLiteral("weston.log"))});
    if (!server_.waitForStarted(10'000)) {
        return "weston did not start: " + server_.errorString().toStdString();
    }
    // A started process is not yet a usable compositor: clients can connect only once the socket
    // is there, so its file is awaited.
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(runtime_.filePath(socket_))) {
        if (server_.state() == QProcess::NotRunning || clock.elapsed() > 20'000) {
            return "weston opened no socket " + socket_.toStdString() + ":\n" + Text(Log());
        }
        // Serves as the pause between looks and also lets QProcess notice that weston ended;
        // without an event loop, state() would go on saying Running.
        server_.waitForFinished(100);
    }
    return {};
}

QProcessEnvironment WestonSession::ClientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    // libwayland prefers an inherited WAYLAND_SOCKET to WAYLAND_DISPLAY, so it has to go. The
    // display name below is relative and is looked up in XDG_RUNTIME_DIR; the two belong together.
    env.remove(QStringLiteral("WAYLAND_SOCKET"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    return env;
}

QImage WestonSession::Screenshot(std::string* error)
{
    QDir pictures(pictures_.path());
    // Callers poll this method. A picture left from the previous call would make two and fail the
    // count below.
    for (const QString& old : pictures.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        pictures.remove(old);
    }
    // Weston 10 writes wayland-screenshot-DATE.png to the working folder, later
    // ones to XDG_PICTURES_DIR: both are this empty folder.
    QProcessEnvironment env = ClientEnvironment();
    env.remove(QStringLiteral("WAYLAND_DEBUG"));
    env.insert(QStringLiteral("XDG_PICTURES_DIR"), pictures_.path());
    env.insert(QStringLiteral("HOME"), pictures_.path());
    QProcess shooter;
    shooter.setProcessEnvironment(env);
    shooter.setWorkingDirectory(pictures_.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    const bool finished = shooter.waitForStarted(10'000) && shooter.waitForFinished(20'000);
    const QByteArray said = shooter.readAllStandardOutput() + shooter.readAllStandardError();
    if (!finished || shooter.exitStatus() != QProcess::NormalExit || shooter.exitCode() != 0) {
        *error = "weston-screenshooter failed: " + shooter.errorString().toStdString() + "\n" +
                 Text(said);
        return {};
    }
    const QStringList shots = pictures.entryList({QStringLiteral("*.png")}, QDir::Files);
    // `error` is written only on failure and not cleared on success, so a caller that tests it
    // must pass in an empty string.
    if (shots.size() != 1) {
        *error = "weston-screenshooter left " + std::to_string(shots.size()) +
                 " pictures instead of one:\n" + Text(said);
        return {};
    }
    QImage shot(pictures.filePath(shots.front()));
    if (shot.isNull()) {
        *error = "unreadable screenshot " + pictures.filePath(shots.front()).toStdString();
    }
    // Converting a null image gives a null image, so an unreadable file still returns null with
    // its reason set.
    return shot.convertToFormat(QImage::Format_RGB32);
}

QByteArray WestonSession::Log()
{
    // The file is read whole on each call, while the server's piped output is drained: a second
    // call repeats only the file's part.
    QFile log(runtime_.filePath(QStringLiteral("weston.log")));
    QByteArray text = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    return text + server_.readAll();
}

}  // namespace optica::e2e
