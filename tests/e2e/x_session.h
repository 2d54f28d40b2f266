#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace optica::e2e {

struct Colour {
    int r, g, b;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kGrey{128, 128, 128};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kBlue{0, 0, 128};
inline constexpr Colour kGreen{0, 128, 0};
inline constexpr Colour kRed{128, 0, 0};
inline constexpr Colour kBrown{128, 128, 0};

inline constexpr int kClientWidth = 563;
inline constexpr int kClientHeight = 316;
// The ceiling of a wait for what the program shows, in milliseconds: long
// enough for a sanitized program on a loaded machine of two processors.
inline constexpr int kPatienceMs = 120'000;

struct RunResult {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A private Xvfb on a display number that the server picks itself.
class VirtualDisplay {
public:
    ~VirtualDisplay();
    // Empty on success, otherwise what went wrong.
    std::string Start();
    QString name() const { return name_; }
    QProcessEnvironment Environment() const;

private:
    QProcess server_;
    QString name_;
};

RunResult Run(const QProcessEnvironment& env, const QString& program, const QStringList& args,
              int timeoutMs = 20'000);

// A screenshot read in device pixels from the client area's top-left corner.
class Screen {
public:
    Screen(QImage image, QPoint clientOrigin) : image_(std::move(image)), origin_(clientOrigin) {}

    // The exact colour at the client pixel, or none outside the screen.
    std::optional<Colour> At(int x, int y) const;
    // Pixels of the colour inside a client rectangle.
    int Count(const QRect& area, Colour c) const;
    // The colour within one pixel of (x, y), allowing for last-pixel and
    // rounding choices of the rasteriser.
    bool Near(int x, int y, Colour c) const { return Count(QRect(x - 1, y - 1, 3, 3), c) > 0; }
    // Share of the columns (or rows, for a steep segment) between the 25% and
    // 75% points of a segment that hold the colour within one pixel across the
    // line: about 1 for a solid line, about a third to a half for a dotted one.
    double Coverage(QPoint from, QPoint to, Colour c) const;

    const QImage& image() const { return image_; }
    // The client area's pixels at one device pixel per client pixel.
    QImage ClientArea(int width, int height) const
    {
        return image_.copy(QRect(origin_, QSize(width, height)));
    }

private:
    QImage image_;
    QPoint origin_;
};

// One colour expectation: how many pixels of a colour a client rectangle holds.
struct Expect {
    std::string what;
    QRect area;
    Colour colour;
    int atLeast = 1;
    int atMost = 1 << 30;
};

// Within one pixel of (x, y) there is / is not the colour.
Expect PixelNear(std::string what, int x, int y, Colour c);
Expect NothingNear(std::string what, int x, int y, Colour c);

// The expectations that a screen fails, one line each; empty when all hold.
std::string Unmet(const Screen& screen, const std::vector<Expect>& expects);

// An optica program under test (the build's or an installed one), its window
// and the pointer and keyboard.
class OpticaSession {
public:
    // `scale` device pixels per client pixel, through Qt's scale factor;
    // `arguments` on the program's command line.
    OpticaSession(const VirtualDisplay& display, QString program, int scale = 1,
                  QStringList arguments = {});
    ~OpticaSession();

    // Launches optica, finds its window by title and waits for the first
    // scene; empty on success, otherwise what went wrong.
    std::string Launch();
    // The next Launch names the display only by Qt's options (-platform xcb
    // -display NAME), with neither DISPLAY nor QT_QPA_PLATFORM set.
    void DisplayByOptions() { displayByOptions_ = true; }
    // The window holds room under the bench (a prediction's verdict line):
    // taller than the menu bar and the client area.
    void RoomBelowTheBench() { roomBelow_ = true; }

    // The window's outer size in device pixels, as the X server has it.
    QSize WindowSize() const { return windowSize_; }

    Screen Shot();
    // Takes screenshots until the check returns an empty string or the time
    // runs out; returns the last check's answer. The time is a ceiling for a
    // loaded machine, which only a fault reaches.
    std::string WaitFor(const std::function<std::string(const Screen&)>& check,
                        int timeoutMs = kPatienceMs);
    std::string WaitFor(const std::vector<Expect>& expects, int timeoutMs = kPatienceMs);

    // Pointer and keyboard; each gives an empty string or what went wrong.
    // Positions are client coordinates, kept on the screen.
    std::string MoveTo(int x, int y);
    // Press at the start, move through every point, release at the end: one
    // xdotool run, so the events reach the window back to back.
    std::string Drag(int button, const std::vector<QPoint>& path);
    // Each key but the last opens or closes a menu: the next one goes once
    // the menu's window has come or gone.
    std::string Keys(const QStringList& keys);
    // Types the text into whatever has the keyboard focus.
    std::string Type(const QString& text);
    // A press and release of the left button at the client position.
    std::string Click(QPoint at) { return Drag(1, {at}); }
    // Waits for a visible window of the program's with the title (another
    // than its main window, e.g. a dialog) and gives it the keyboard focus;
    // empty once it is there.
    std::string WaitForWindow(const QString& title, int timeoutMs = 15'000);
    // Gives the window the keyboard focus; there is no window manager.
    std::string Focus();

    // The X11 id of the window, once launched.
    QString WindowId() const { return windowId_; }
    bool Running() const { return process_.state() != QProcess::NotRunning; }
    // Waits for the program to end; its exit code, or none if it did not.
    std::optional<int> WaitForExit(int timeoutMs);
    long ResidentKiB() const;
    QByteArray ErrorOutput();
    // Keeps the last screenshot for a failure report.
    void SaveLastShot(const QString& path) const;

private:
    QStringList Absolute(QPoint client) const;
    std::string Xdotool(const QStringList& args, QByteArray* out = nullptr);
    // The ids of the program's windows that are shown: its window, and a
    // menu's while one is open.
    QByteArray ShownWindows();
    void WaitALittle();

    const VirtualDisplay& display_;
    QString program_;
    int scale_;
    QStringList arguments_;
    bool displayByOptions_ = false;
    bool roomBelow_ = false;
    QSize windowSize_;
    QProcess process_;
    QString windowId_;
    QPoint clientOrigin_;
    QImage lastShot_;
    QByteArray errors_;
};

}  // namespace optica::e2e
