// optica as a native Wayland client of a private headless Weston, as on a GNOME
// or KDE session with qt6-wayland installed: the same client area as its X11
// window, pixel for pixel, and the desktop entry's id as its app_id.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "image_search.h"
#include "weston_session.h"
#include "x_session.h"

namespace optica::e2e {
namespace {

const QString kArtifacts = QStringLiteral(OPTICA_E2E_ARTIFACTS);

// The client area of the program's start-up scene on a private Xvfb.
std::string X11ClientArea(QImage* client)
{
    VirtualDisplay display;
    if (std::string error = display.Start(); !error.empty()) {
        return error;
    }
    OpticaSession optica(display, QStringLiteral(OPTICA_BINARY));
    if (std::string error = optica.Launch(); !error.empty()) {
        return error;
    }
    *client = optica.Shot().ClientArea(kClientWidth, kClientHeight);
    return {};
}

// What the program said, less the protocol trace, which runs to thousands of lines.
std::string WithoutTrace(const QByteArray& errors)
{
    std::string kept;
    for (const QByteArray& line : errors.split('\n')) {
        if (!line.startsWith('[')) {
            kept += line.toStdString() + '\n';
        }
    }
    return kept;
}

// The trace's lines about the top-level window, for a failure report.
std::string TopLevelRequests(const QByteArray& trace)
{
    std::string kept;
    for (const QByteArray& line : trace.split('\n')) {
        if (line.contains("xdg_toplevel")) {
            kept += line.toStdString() + '\n';
        }
    }
    return kept.empty() ? std::string("(none)") : kept;
}

class WaylandWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        optica_.kill();
        optica_.waitForFinished(5'000);
    }

    // The whole output, kept in a file: the trace would fill a pipe that
    // nobody reads while a screenshot is taken, and stall the program.
    QByteArray Output() const
    {
        QFile file(output_.filePath(QStringLiteral("optica.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir output_;
    // The program is killed first, then its compositor stops.
    WestonSession weston_;
    QProcess optica_;
};

TEST_F(WaylandWindow, ShowsTheSceneOfItsX11WindowUnderTheDesktopEntrysAppId)
{
    QImage reference;
    ASSERT_EQ(X11ClientArea(&reference), "");
    ASSERT_EQ(reference.size(), QSize(kClientWidth, kClientHeight));
    // It is the bench's default scene as the documentation shows it, under the menu bar.
    const QImage documented(QStringLiteral(OPTICA_DEFAULT_SCENE));
    ASSERT_FALSE(documented.isNull()) << OPTICA_DEFAULT_SCENE;
    const QImage documentedClient =
        documented.convertToFormat(QImage::Format_RGB32)
            .copy(0, documented.height() - kClientHeight, kClientWidth, kClientHeight);
    EXPECT_EQ(Locate(documentedClient, reference).differing, 0)
        << "pixels of the X11 client area differ from " << OPTICA_DEFAULT_SCENE;

    ASSERT_EQ(weston_.Start(1024, 768), "");
    QProcessEnvironment env = weston_.ClientEnvironment();
    // The client's protocol trace on its error output names every request.
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
    optica_.setProcessEnvironment(env);
    optica_.setProcessChannelMode(QProcess::MergedChannels);
    optica_.setStandardOutputFile(output_.filePath(QStringLiteral("optica.log")));
    optica_.start(QStringLiteral(OPTICA_BINARY), {});
    ASSERT_TRUE(optica_.waitForStarted(10'000)) << optica_.errorString().toStdString();

    // The window's frame is drawn by Qt's Wayland plugin and placed by the
    // shell, so the client area is wherever the scene is found.
    QImage screen;
    Placement found;
    std::string error;
    QElapsedTimer clock;
    clock.start();
    do {
        optica_.waitForFinished(300);
        ASSERT_EQ(optica_.state(), QProcess::Running) << "optica ended:\n"
                                                      << WithoutTrace(Output());
        screen = weston_.Screenshot(&error);
        ASSERT_EQ(error, "") << weston_.Log().toStdString();
        found = Locate(screen, reference);
    } while (found.differing != 0 && clock.elapsed() < 30'000);

    const QByteArray errors = Output();
    if (found.differing != 0) {
        screen.save(kArtifacts + QStringLiteral("/wayland-screen.png"));
        reference.save(kArtifacts + QStringLiteral("/wayland-x11-client-area.png"));
    }
    EXPECT_EQ(found.differing, 0)
        << "the X11 client area is nowhere on the Wayland screen; nearest at " << found.at.x()
        << ',' << found.at.y() << ", pictures in " << kArtifacts.toStdString() << "\noptica said:\n"
        << WithoutTrace(errors) << "\nweston said:\n"
        << weston_.Log().toStdString();

    // The id that ties the window to the desktop entry and its icon. libwayland
    // 1.22 and later write an object as interface#id, older ones interface@id.
    const QRegularExpression setAppId(
        QStringLiteral(R"re(-> xdg_toplevel[@#]\d+\.set_app_id\("([^"]*)"\))re"));
    const QRegularExpressionMatch request = setAppId.match(QString::fromUtf8(errors));
    ASSERT_TRUE(request.hasMatch()) << "no xdg_toplevel.set_app_id request in the trace:\n"
                                    << TopLevelRequests(errors);
    EXPECT_EQ(request.captured(1), QStringLiteral(OPTICA_APP_ID));
}

}  // namespace
}  // namespace optica::e2e

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
