#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <string>

namespace optica::e2e {

// A private headless Weston: software rendering, its own runtime folder and
// socket, the screenshot protocol open to clients (--debug). Stopped when
// destroyed, and by the kernel if the test program dies first.
class WestonSession {
public:
    ~WestonSession();
    // Empty on success, otherwise what went wrong.
    std::string Start(int width, int height);
    // The environment of a client of this compositor: Wayland only, no X11.
    QProcessEnvironment ClientEnvironment() const;
    // The whole output, taken by weston-screenshooter; a null image and the
    // reason in `error` when it fails.
    QImage Screenshot(std::string* error);
    // What Weston printed, for a failure report.
    QByteArray Log();

private:
    QTemporaryDir runtime_;
    QTemporaryDir pictures_;
    QString socket_;
    QProcess server_;
};

}  // namespace optica::e2e
