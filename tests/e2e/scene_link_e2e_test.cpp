// `optica LINK` in a real X11 window, against the committed pictures of the
// same scenes, and Ctrl+C read back from the X clipboard with xclip.
#include <gtest/gtest.h>
#include <QImage>

#include <memory>

#include "x_session.h"

namespace optica::e2e {
namespace {

const QString kBinary = QStringLiteral(OPTICA_BINARY);

// Only the object and the two options vary. With the lens at 300 and a focal length of 100, the
// object is at the focus at x 200 and at twice the focal length at x 100.
QString Link(int objectX, bool trama, bool feixos)
{
    // The options go through int so that they are written as 0 or 1.
    return QStringLiteral("v=1&objecte=%1&alcada=50&lent=300&focal=100&eix=175&trama=%2&feixos=%3")
        .arg(objectX)
        .arg(int{trama})
        .arg(int{feixos});
}

// The client area of a committed picture of the whole window: its last rows.
QImage DocumentedClientArea(const QString& scene)
{
    // A picture that can't be read stays a null image through the conversion and the copy, which
    // the test asserts against.
    const QImage window(QStringLiteral(OPTICA_SCREENSHOTS_DIR "/") + scene +
                        QStringLiteral(".png"));
    return window.convertToFormat(QImage::Format_RGB32)
        .copy(0, window.height() - kClientHeight, kClientWidth, kClientHeight);
}

// Gives -1 for pictures of different sizes, so that a size mismatch can't pass for 0, a perfect
// match.
long Differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        return -1;
    }
    long n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

// The tests share one virtual display, started once for the suite. Each test launches its own
// program on it.
class OpticaLink : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        display_ = std::make_unique<VirtualDisplay>();
        // The error is kept rather than asserted here, so that SetUp can fail each test with the
        // reason.
        displayError_ = display_->Start();
    }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override { ASSERT_EQ(displayError_, ""); }

    // What xclip reads of the clipboard as `target`.
    static RunResult Clipboard(const QString& target)
    {
        // xclip's -o prints the selection to standard output, and -t picks which of the offered
        // formats to ask for.
        return e2e::Run(display_->Environment(), QStringLiteral("xclip"),
                        {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                         QStringLiteral("-t"), target, QStringLiteral("-o")});
    }

    static std::unique_ptr<VirtualDisplay> display_;
    static std::string displayError_;
};

std::unique_ptr<VirtualDisplay> OpticaLink::display_;
std::string OpticaLink::displayError_;

TEST_F(OpticaLink, OpensTheScenesOfTheCommittedPictures)
{
    struct Case {
        const char* scene;
        QString link;
    };
    // The object's distance to the lens at x 300 sets the scene: 240 is beyond 2f, 185 between f
    // and 2f, 100 at f, and 62 inside f, where the image is virtual.
    const Case cases[] = {
        // The whole address, as a browser's address bar gives it.
        {"beyond-2f", QStringLiteral("https://escola.cat/optica/#") + Link(60, false, true)},
        {"between-f-and-2f", Link(115, false, true)},
        {"at-f", Link(200, false, true)},
        {"virtual", Link(238, false, true)},
        {"grid-no-rays", Link(100, true, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const QImage documented = DocumentedClientArea(QString::fromLatin1(c.scene));
        ASSERT_FALSE(documented.isNull());
        OpticaSession optica(*display_, kBinary, 1, {c.link});
        ASSERT_EQ(optica.Launch(), "");
        // The check returns an empty string once the screen matches and otherwise says what is
        // wrong. It looks at fresh screens because the window may not have finished drawing after
        // launch.
        const std::string same = optica.WaitFor([&](const Screen& s) -> std::string {
            const long n = Differing(s.ClientArea(kClientWidth, kClientHeight), documented);
            return n == 0 ? std::string() : std::to_string(n) + " pixels differ";
        });
        // Saved while the session still exists, since it ends with this pass of the loop.
        if (!same.empty()) {
            optica.SaveLastShot(QStringLiteral(OPTICA_E2E_ARTIFACTS "/failed-link-") +
                                QString::fromLatin1(c.scene) + QStringLiteral(".png"));
        }
        EXPECT_EQ(same, "") << optica.ErrorOutput().toStdString();
    }
}

TEST_F(OpticaLink, ABadLinkEndsWithStatusTwoAndSaysWhyWithOrWithoutADisplay)
{
    const QString bad = Link(300, false, true);  // the object on the lens
    // Without these variables Qt has no display to find, so this run shows that the link is
    // refused before a window system is needed.
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        noDisplay.remove(QString::fromLatin1(name));
    }
    for (const QProcessEnvironment& env : {display_->Environment(), noDisplay}) {
        const RunResult r = e2e::Run(env, kBinary, {bad});
        // Stops here if the program is still running, as its exit code would mean nothing.
        ASSERT_TRUE(r.finished) << "optica still runs with a bad link";
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err.toStdString(),
                  "optica: No s'ha pogut obrir l'escena de l'enllaç: la lent ha d'estar a la dreta "
                  "de l'objecte, a més d'1 píxel d'ell.\n");
        EXPECT_EQ(r.out, "");
    }
    // No window was ever shown on the display.
    const RunResult windows = e2e::Run(
        display_->Environment(), QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("Lent convergent")});
    EXPECT_EQ(windows.out.trimmed(), "");
}

TEST_F(OpticaLink, CtrlCPutsThePictureTheSvgAndTheLinkOnTheClipboard)
{
    const QString link = Link(238, true, true);
    OpticaSession optica(*display_, kBinary, 1, {link});
    ASSERT_EQ(optica.Launch(), "");
    // The key press must reach this window, so it gets the focus first.
    ASSERT_EQ(optica.Focus(), "");
    ASSERT_EQ(optica.Keys({QStringLiteral("ctrl+c")}), "");

    // The window owns the clipboard once the key has been handled.
    const std::string offered = optica.WaitFor([&](const Screen&) -> std::string {
        // TARGETS is the X selection's own list of formats, one per line. Splitting it compares
        // whole names, so "text/plain;charset=utf-8" does not count as "text/plain".
        const QByteArray targets = Clipboard(QStringLiteral("TARGETS")).out;
        for (const char* target : {"image/png", "image/svg+xml", "UTF8_STRING", "text/plain"}) {
            if (!targets.split('\n').contains(target)) {
                return std::string("no ") + target + " among the clipboard's targets:\n" +
                       targets.toStdString();
            }
        }
        return {};
    });
    ASSERT_EQ(offered, "");

    QImage png;
    ASSERT_TRUE(png.loadFromData(Clipboard(QStringLiteral("image/png")).out, "PNG"));
    EXPECT_EQ(png.size(), QSize(kClientWidth * 4, kClientHeight * 4));
    // PNG stores whole dots per metre: 384 dpi is 15118.11, kept as 15118, which converts back to
    // 383.997. Rounding recovers 384.
    EXPECT_EQ(qRound(png.dotsPerMeterX() * 0.0254), 4 * 96);
    // Without an alpha channel each pixel reads as opaque and can equal a qRgb value.
    png = png.convertToFormat(QImage::Format_RGB32);
    const auto at = [&](int x, int y) { return png.pixel(x, y); };
    EXPECT_EQ(at(2, 2), qRgb(255, 255, 255)) << "white paper";
    // The axis, client row 175: device rows 700 to 703, between grid lines.
    EXPECT_EQ(at(40, 699), qRgb(255, 255, 255));
    // One client pixel is four device pixels, so the first and last rows of the axis are checked
    // along with the white row on either side.
    EXPECT_EQ(at(40, 700), qRgb(0, 0, 0));
    EXPECT_EQ(at(40, 703), qRgb(0, 0, 0));
    EXPECT_EQ(at(40, 704), qRgb(255, 255, 255));
    // The lens, client column 300, and a grid column, client x 25.
    EXPECT_EQ(at(1200, 1000), qRgb(128, 128, 0));
    // Column 300 * 4 = 1200 to 1203, read at device row 1000, which is client row 250, within the
    // lens's height.
    EXPECT_EQ(at(1203, 1000), qRgb(128, 128, 0));
    EXPECT_EQ(at(100, 1010), qRgb(128, 128, 128));

    EXPECT_TRUE(Clipboard(QStringLiteral("image/svg+xml")).out.contains("<svg"));
    // The copied text is the opening link again after a '#', so field order and number format must
    // survive the round trip.
    EXPECT_EQ(QString::fromUtf8(Clipboard(QStringLiteral("UTF8_STRING")).out), '#' + link);
    // The program that owns an X selection serves its contents, so it must still be running after
    // these reads.
    EXPECT_TRUE(optica.Running());
}

}  // namespace
}  // namespace optica::e2e
