/*
 * Drives a Qt program on a private X server and judges it by what appears on the screen. A
 * VirtualDisplay starts Xvfb and supplies the environment that points child processes at it; an
 * OpticaSession launches the program there, finds its window with xdotool and works out where the
 * client area begins. Input then goes in through xdotool in client coordinates, and screenshots of
 * the root window come back as Screen objects, which the waiting loops compare with expected
 * colours. The display must be started before Launch, and Launch must succeed before client
 * positions mean anything. A session keeps a reference to its display, so the display must outlive
 * it.
 */
#include "x_session.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>

namespace optica::e2e {

namespace {

// Used unanchored in xdotool's --name search, so a longer title that contains these words matches
// too.
const QString kTitle = QStringLiteral("Lent convergent");

std::string Text(const QByteArray& bytes)
{
    return bytes.toStdString();
}

// Adds one option to those that ASAN_OPTIONS already holds.
void AddAsanOption(QProcessEnvironment& env, const QString& option)
{
    // Entries are joined with a colon: "a=1" followed by "b=2" becomes "a=1:b=2". Launch relies on
    // this to add to what Environment has already put there.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (asan.isEmpty() ? QString() : asan + QStringLiteral(":")) + option);
}

}  // namespace

// Asks the server to end by itself first, which lets it remove its lock file and socket, and kills
// it only after five seconds. The wait after the kill collects the process before QProcess is
// destroyed.
VirtualDisplay::~VirtualDisplay()
{
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(5'000)) {
            server_.kill();
            server_.waitForFinished(5'000);
        }
    }
}

// Must succeed before name() or Environment() is used: until the server has reported its number,
// name_ is empty and DISPLAY would name no display.
std::string VirtualDisplay::Start()
{
    // With -displayfd the server takes the first free display and writes its
    // number to the given descriptor, here its standard output. -noreset: by
    // default the server resets when its last client leaves, and a client
    // connecting meanwhile is refused; xdotool's looks for the window, each a
    // client that comes and goes, can be the last one while a slow optica
    // (sanitized, on a busy machine) is still connecting.
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                   QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24"),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server_.waitForStarted(10'000)) {
        return "Xvfb did not start: " + server_.errorString().toStdString();
    }
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    // The number may arrive in pieces, so reading goes on until its newline. Half a second of
    // silence is no failure by itself; it ends the loop early only when the server has also
    // stopped.
    while (!out.contains('\n') && clock.elapsed() < kPatienceMs) {
        if (!server_.waitForReadyRead(500) && server_.state() == QProcess::NotRunning) {
            break;
        }
        out += server_.readAllStandardOutput();
    }
    const QByteArray number = out.trimmed();
    if (number.isEmpty()) {
        return "Xvfb gave no display number: " + Text(server_.readAllStandardError());
    }
    // An output of "99\n" gives the display name ":99".
    name_ = QStringLiteral(":") + QString::fromLatin1(number);
    return {};
}

// Starts from the caller's own environment, so PATH and the like still work. Dropping
// WAYLAND_DISPLAY and forcing xcb keeps Qt from opening its window on the desktop's Wayland
// session instead of the private server. The xdotool and screenshot runs use the same environment.
QProcessEnvironment VirtualDisplay::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name_);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // For a sanitized program: Qt's libraries keep no frame pointers, so only
    // the slow unwinder records an allocation's stack down to the Qt function
    // that lsan.supp names, often several calls below the first Qt frame.
    AddAsanOption(env, QStringLiteral("fast_unwind_on_malloc=0"));
    return env;
}

// Blocks until the program ends or the time is up. A program that cannot start leaves finished
// false and exitCode at -1, with the reason in err; one that runs too long is killed, and what it
// had written so far is still returned.
RunResult Run(const QProcessEnvironment& env, const QString& program, const QStringList& args,
              int timeoutMs)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    RunResult r;
    if (!p.waitForStarted(10'000)) {
        r.err = p.errorString().toUtf8();
        return r;
    }
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished) {
        p.kill();
        // The killed process has to be collected before its exit status and last output are read
        // below.
        p.waitForFinished(5'000);
    }
    // A crashed or killed program has no exit code of its own, so -1 stands for it and cannot pass
    // for success.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

std::optional<Colour> Screen::At(int x, int y) const
{
    // Negative client coordinates are fine as long as they land in the image: with the origin at
    // (0, 22), client y -5 reads image row 17.
    const QPoint p = origin_ + QPoint(x, y);
    if (!image_.valid(p)) {
        return std::nullopt;
    }
    const QRgb v = image_.pixel(p);
    return Colour{qRed(v), qGreen(v), qBlue(v)};
}

int Screen::Count(const QRect& area, Colour c) const
{
    int n = 0;
    // QRect's bottom and right are the last row and column inside it, hence <=. A 3x3 area at (9,
    // 9) covers 9 to 11 both ways.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // A pixel off the screen has no colour and compares unequal, so it adds nothing.
            n += int{At(x, y) == c};
        }
    }
    return n;
}

double Screen::Coverage(QPoint from, QPoint to, Colour c) const
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    // Walks along the longer direction, one sample per pixel, so that a steep segment is sampled
    // as densely as a flat one.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const int steps = alongX ? std::abs(dx) : std::abs(dy);
    int hit = 0;
    int total = 0;
    // The outer quarters are left out, since other shapes tend to meet a segment at its ends. With
    // 100 steps, i runs from 25 to 75, which makes 51 samples.
    for (int i = steps / 4; i <= 3 * steps / 4; ++i) {
        const double t = double(i) / steps;
        const int x = static_cast<int>(std::lround(from.x() + t * dx));
        const int y = static_cast<int>(std::lround(from.y() + t * dy));
        bool found = false;
        // Looks across the line, never along it: along it, the dots of a dotted line would fill
        // their own gaps and look solid.
        for (int d = -1; d <= 1 && !found; ++d) {
            found = alongX ? At(x, y + d) == c : At(x + d, y) == c;
        }
        hit += int{found};
        ++total;
    }
    return total == 0 ? 0 : double(hit) / total;
}

// The upper bound keeps its default, so any count from 1 to 9 in the 3x3 square will do.
Expect PixelNear(std::string what, int x, int y, Colour c)
{
    return {std::move(what), QRect(x - 1, y - 1, 3, 3), c, 1};
}

// Both bounds are 0, so a single pixel of the colour fails it.
Expect NothingNear(std::string what, int x, int y, Colour c)
{
    return {std::move(what), QRect(x - 1, y - 1, 3, 3), c, 0, 0};
}

std::string Unmet(const Screen& screen, const std::vector<Expect>& expects)
{
    std::ostringstream out;
    for (const auto& e : expects) {
        const int n = screen.Count(e.area, e.colour);
        if (n < e.atLeast || n > e.atMost) {
            // A missing colour reads like "stem: 0 pixels of (0,0,128) in 3x3 at 99,124; wanted
            // 1..any". An atMost still at its default of 1 << 30 is shown as "any".
            out << e.what << ": " << n << " pixels of (" << e.colour.r << ',' << e.colour.g << ','
                << e.colour.b << ") in " << e.area.width() << 'x' << e.area.height() << " at "
                << e.area.x() << ',' << e.area.y() << "; wanted " << e.atLeast << ".."
                << (e.atMost == (1 << 30) ? std::string("any") : std::to_string(e.atMost)) << '\n';
        }
    }
    return out.str();
}

// Nothing starts here. DisplayByOptions and RoomBelowTheBench set flags that Launch reads, so they
// have to be called before it.
OpticaSession::OpticaSession(const VirtualDisplay& display, QString program, int scale,
                             QStringList arguments)
    : display_(display),
      program_(std::move(program)),
      scale_(scale),
      arguments_(std::move(arguments))
{
}

// Kills at once instead of asking, because a program under test may hang or put up a dialog. The
// wait collects it before process_ is destroyed.
OpticaSession::~OpticaSession()
{
    if (Running()) {
        process_.kill();
        process_.waitForFinished(5'000);
    }
}

// Goes through four stages, each needing the one before: start the program, poll for its window,
// read the window's geometry, and find the optical axis to place the client area.
std::string OpticaSession::Launch()
{
    QProcessEnvironment env = display_.Environment();
    // A small quarantine in a sanitized build, so that the resident size shows
    // what the program keeps rather than what the allocator holds back.
    AddAsanOption(env, QStringLiteral("quarantine_size_mb=4"));
    if (scale_ != 1) {
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale_));
    }
    QStringList arguments = arguments_;
    // With both variables gone, the options are the program's only way to the display. They go
    // ahead of the session's own arguments; xdotool and the screenshots keep using the full
    // environment.
    if (displayByOptions_) {
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        arguments = QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"),
                                QStringLiteral("-display"), display_.name()} +
                    arguments;
    }
    process_.setProcessEnvironment(env);
    process_.start(program_, arguments);
    if (!process_.waitForStarted(10'000)) {
        return "optica did not start: " + process_.errorString().toStdString();
    }

    QElapsedTimer clock;
    clock.start();
    // While the window is not up yet, xdotool's search fails. That is expected here, so its error
    // text is dropped and the search repeated until the program ends or the time is up.
    while (windowId_.isEmpty() && clock.elapsed() < kPatienceMs) {
        if (!Running()) {
            return "optica ended before showing its window:\n" + Text(ErrorOutput());
        }
        QByteArray out;
        const bool found = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), kTitle},
                                   &out)
                               .empty();
        // Splitting an empty answer still gives one empty element, so front() is valid. If several
        // windows match, the first one is taken.
        const QList<QByteArray> ids = out.trimmed().split('\n');
        if (found && !ids.front().isEmpty()) {
            windowId_ = QString::fromLatin1(ids.front());
        } else {
            WaitALittle();
        }
    }
    if (windowId_.isEmpty()) {
        return "no visible window titled \"" + kTitle.toStdString() + "\"";
    }

    QByteArray geometry;
    if (std::string error = Xdotool(
            {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId_}, &geometry);
        !error.empty()) {
        return error;
    }
    // The -1 stays where a key is missing, and the check below then refuses the geometry.
    int x = -1, y = -1, width = -1, height = -1;
    for (const QByteArray& line : geometry.split('\n')) {
        // Cuts off the key and converts the rest: "WIDTH=563" gives 563.
        const auto value = [&](const char* key) { return line.mid(int(std::strlen(key))).toInt(); };
        if (line.startsWith("X="))
            x = value("X=");
        if (line.startsWith("Y="))
            y = value("Y=");
        if (line.startsWith("WIDTH="))
            width = value("WIDTH=");
        if (line.startsWith("HEIGHT="))
            height = value("HEIGHT=");
    }
    windowSize_ = QSize(width, height);
    // The window must be taller than the client area, because the menu bar stands above it: at
    // scale 2 more than 632 pixels.
    if (x < 0 || y < 0 || height <= kClientHeight * scale_) {
        return "unexpected window geometry:\n" + Text(geometry);
    }

    // The client area lies under the menu bar. Its height is found on the
    // screen: the optical axis is the only long black horizontal line, and it
    // stands at client y 175 (an object's stem may cross it). It must agree
    // with the window's height less the client area's, and less the room
    // under the bench where there is some.
    const int fromGeometry = height - kClientHeight * scale_;
    // Provisional: with the origin at the window's corner, the check below reads its screenshots
    // in window rows and columns. It moves the origin down once the menu bar's height is known.
    clientOrigin_ = QPoint(x, y);
    const std::string found = WaitFor([&](const Screen& s) -> std::string {
        for (int row = 0; row < height; ++row) {
            int black = 0;
            // Looks at 101 columns and asks for 90 black ones, so up to 11 may be covered by
            // something crossing the axis.
            for (int col = 10; col <= 110; ++col) {
                black += s.At(col, row) == kBlack ? 1 : 0;
            }
            if (black >= 90) {
                // At scale 1 an axis found at row 197 means a menu bar of 197 - 175 = 22 pixels. A
                // window 338 high leaves 338 - 316 = 22 as well, so nothing lies below. A
                // difference of one pixel is tolerated; with room below the bench, more than one
                // pixel must be left over.
                const int menuBar = row - 175 * scale_;
                const int below = fromGeometry - menuBar;
                if (roomBelow_ ? below <= 1 : std::abs(below) > 1) {
                    return "axis at window row " + std::to_string(row) + ", so a menu bar of " +
                           std::to_string(menuBar) + " px; the geometry says " +
                           std::to_string(fromGeometry);
                }
                clientOrigin_ = QPoint(x, y + menuBar);
                return {};
            }
        }
        return "no optical axis on the screen";
    });
    if (!found.empty()) {
        return found;
    }
    return {};
}

// Captures the root window rather than the program's own, so menus and dialogs are in the picture
// and its coordinates are the screen's. If the capture fails or cannot be decoded, the image is
// null and At finds no colour anywhere.
Screen OpticaSession::Shot()
{
    const RunResult r =
        Run(display_.Environment(), QStringLiteral("import"),
            {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    QImage image;
    image.loadFromData(r.out, "PNG");
    lastShot_ = image.convertToFormat(QImage::Format_RGB32);
    return Screen(lastShot_, clientOrigin_);
}

// Checks at least once, even with no time left. The program's end is reported in place of the
// check's answer, since no later screenshot could change it.
std::string OpticaSession::WaitFor(const std::function<std::string(const Screen&)>& check,
                                   int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    std::string answer;
    do {
        if (!Running()) {
            return "optica ended:\n" + Text(ErrorOutput());
        }
        answer = check(Shot());
        if (answer.empty()) {
            return answer;
        }
        WaitALittle();
    } while (clock.elapsed() < timeoutMs);
    return answer;
}

std::string OpticaSession::WaitFor(const std::vector<Expect>& expects, int timeoutMs)
{
    return WaitFor([&](const Screen& s) { return Unmet(s, expects); }, timeoutMs);
}

std::string OpticaSession::Xdotool(const QStringList& args, QByteArray* out)
{
    const RunResult r = Run(display_.Environment(), QStringLiteral("xdotool"), args, 120'000);
    // Filled in even when the run failed, so callers must look at the returned text first.
    if (out != nullptr) {
        *out = r.out;
    }
    // Success takes a clean exit and an empty error output: a complaint on stderr counts as
    // failure even with exit code 0.
    if (r.finished && r.exitCode == 0 && r.err.trimmed().isEmpty()) {
        return {};
    }
    // Only the first eight arguments are quoted, which keeps the message for a long drag readable.
    return "xdotool " + args.mid(0, 8).join(' ').toStdString() + (args.size() > 8 ? " ..." : "") +
           " failed: " + Text(r.err);
}

// With the origin at (0, 22) and scale 2, client (10, -20) becomes (20, -18) and is given as "20"
// and "0".
QStringList OpticaSession::Absolute(QPoint client) const
{
    // xdotool reads a negative number as an option, and the screen ends at 0.
    const QPoint p = clientOrigin_ + client * scale_;
    return {QString::number(std::max(0, p.x())), QString::number(std::max(0, p.y()))};
}

// --sync makes xdotool wait until the pointer has moved, so a screenshot taken afterwards can show
// its effect.
std::string OpticaSession::MoveTo(int x, int y)
{
    return Xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync")} +
                   Absolute({x, y}));
}

// A path of one point gives a press and a release with no move between them, which is how Click
// uses it.
std::string OpticaSession::Drag(int button, const std::vector<QPoint>& path)
{
    if (path.empty()) {
        return "empty drag";
    }
    // The first move is synchronous because the press must land on the starting point, not where
    // the pointer stood before.
    QStringList args =
        QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync")} + Absolute(path.front());
    args << QStringLiteral("mousedown") << QString::number(button);
    for (std::size_t i = 1; i < path.size(); ++i) {
        args << QStringLiteral("mousemove") << Absolute(path[i]);
    }
    args << QStringLiteral("mouseup") << QString::number(button);
    return Xdotool(args);
}

std::string OpticaSession::Keys(const QStringList& keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const bool last = i + 1 == keys.size();
        // Taken before the key is sent: a quick menu could otherwise be in the list already, and
        // its coming would go unnoticed.
        const QByteArray before = last ? QByteArray() : ShownWindows();
        if (std::string error = Xdotool({QStringLiteral("key"), keys[i]}); !error.empty()) {
            return error;
        }
        QElapsedTimer clock;
        clock.start();
        // The lists are compared as plain text, so a window that appears, goes or is replaced by
        // another ends the wait.
        while (!last && ShownWindows() == before) {
            if (!Running()) {
                return "optica ended:\n" + Text(ErrorOutput());
            }
            if (clock.elapsed() > kPatienceMs) {
                return "the key " + keys[i].toStdString() + " opened or closed no menu";
            }
            WaitALittle();
        }
    }
    return {};
}

QByteArray OpticaSession::ShownWindows()
{
    // No window found is an empty answer, and xdotool's failure.
    return Run(display_.Environment(), QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                QString::number(process_.processId())},
               kPatienceMs)
        .out;
}

// Leaves 20 milliseconds between keystrokes.
std::string OpticaSession::Type(const QString& text)
{
    return Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

std::string OpticaSession::WaitForWindow(const QString& title, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        if (!Running()) {
            return "optica ended:\n" + Text(ErrorOutput());
        }
        QByteArray out;
        // The anchors ask for the whole title, so a longer one does not match. The title is read
        // as a regular expression, in which characters such as a bracket have a special meaning.
        if (Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), QStringLiteral("^") + title + '$'},
                    &out)
                .empty() &&
            !out.trimmed().isEmpty()) {
            // No window manager gives it the keyboard: what is typed next goes there.
            return Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                            QString::fromLatin1(out.trimmed().split('\n').front())});
        }
        WaitALittle();
    } while (clock.elapsed() < timeoutMs);
    return "no visible window titled \"" + title.toStdString() + "\"";
}

// Needs the window id that Launch found.
std::string OpticaSession::Focus()
{
    return Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId_});
}

// No value means that the program still runs after the time given. If it had ended before, the
// answer comes at once; a crash gives -1.
std::optional<int> OpticaSession::WaitForExit(int timeoutMs)
{
    if (Running() && !process_.waitForFinished(timeoutMs)) {
        return std::nullopt;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

// Reads Linux's /proc: a line "VmRSS: 51234 kB" gives 51234. The answer is -1 if the file cannot
// be opened, as after the program's end, or has no such line.
long OpticaSession::ResidentKiB() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

void OpticaSession::WaitALittle()
{
    // Unlike a plain pause, this lets QProcess notice the program's end; with
    // no event loop it learns of it only while waiting.
    process_.waitForFinished(100);
}

// Reading empties QProcess's buffer, so the text is gathered in errors_ and each call returns
// everything since the start.
QByteArray OpticaSession::ErrorOutput()
{
    errors_ += process_.readAllStandardError();
    return errors_;
}

// Writes no file if no screenshot was taken or the last one could not be decoded.
void OpticaSession::SaveLastShot(const QString& path) const
{
    if (!lastShot_.isNull()) {
        lastShot_.save(path, "PNG");
    }
}

}  // namespace optica::e2e
