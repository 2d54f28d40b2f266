#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <set>
#include <string>

#include "bench/client_area.h"
#include "scene.h"

namespace optica::screenshots {
namespace {

const QString kCommitted = QStringLiteral(OPTICA_SCREENSHOTS_DIR);
const char* const kFix = "run scripts/screenshots, look at the new pictures and commit them";

QString FileOf(const Scene& scene)
{
    return QString::fromUtf8(scene.name.data(), static_cast<qsizetype>(scene.name.size())) + ".png";
}

// The labels' text stands on the bench's rows 18 to 37. Its glyphs are the one
// thing the system's font rasteriser shapes, and another release's can set a
// pixel or two of them otherwise at a large ratio (Debian 13's, at 4.7): there
// a few pixels may differ, one in 10,000 of the line's; elsewhere none.
constexpr int kLabelTop = 18;
constexpr int kLabelBottom = 38;
constexpr qsizetype kLabelPixelsPerDifference = 10000;

struct Differences {
    qsizetype labels = 0;  // on the label line
    qsizetype elsewhere = 0;
    qsizetype labelPixels = 0;
};

// Pixels that differ between two pictures of the same size: a picture of the
// client area alone, or of the window with its menu bar above the bench.
Differences DifferingPixels(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    const double ratio = static_cast<double>(x.width()) / ClientWidth;
    const int benchTop = x.height() - static_cast<int>(std::lround(ClientHeight * ratio));
    const int labelTop = benchTop + static_cast<int>(std::floor(kLabelTop * ratio));
    const int labelBottom = benchTop + static_cast<int>(std::ceil(kLabelBottom * ratio));
    Differences d;
    d.labelPixels = static_cast<qsizetype>(labelBottom - labelTop) * x.width();
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        const bool labels = row >= labelTop && row < labelBottom;
        for (int col = 0; col < x.width(); ++col) {
            if (p[col] != q[col]) {
                ++(labels ? d.labels : d.elsewhere);
            }
        }
    }
    return d;
}

TEST(CommittedScreenshots, MatchWhatTheCodeDrawsNow)
{
    QTemporaryDir now(QDir::tempPath() + QStringLiteral("/optica-screenshots-XXXXXX"));
    ASSERT_TRUE(now.isValid());
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral(OPTICA_SCREENSHOTS_TOOL), {now.path()});
    ASSERT_TRUE(tool.waitForFinished(90000)) << "the screenshot tool did not finish";
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardOutput().toStdString();

    bool stale = false;
    for (const Scene& scene : Scenes()) {
        const QString file = FileOf(scene);
        const QImage drawn(now.filePath(file));
        const QImage committed(kCommitted + '/' + file);
        ASSERT_FALSE(drawn.isNull()) << "the tool wrote no " << file.toStdString();
        if (committed.isNull()) {
            ADD_FAILURE() << "docs/screenshots/" << file.toStdString() << " is missing; " << kFix;
            stale = true;
            continue;
        }
        if (committed.size() != drawn.size()) {
            ADD_FAILURE() << "scene " << scene.name << ": docs/screenshots/" << file.toStdString()
                          << " is " << committed.width() << 'x' << committed.height()
                          << ", the code now draws " << drawn.width() << 'x' << drawn.height()
                          << "; " << kFix;
            stale = true;
            continue;
        }
        const Differences d = DifferingPixels(committed, drawn);
        const qsizetype differing = d.labels + d.elsewhere;
        if (d.elsewhere != 0 || d.labels * kLabelPixelsPerDifference > d.labelPixels) {
            ADD_FAILURE() << "scene " << scene.name << ": " << differing << " of "
                          << drawn.width() * drawn.height() << " pixels of docs/screenshots/"
                          << file.toStdString() << " differ from what the code draws now; " << kFix;
            stale = true;
        }
    }
    if (stale) {
        // Kept, so that the reader can look at what the code draws now.
        now.setAutoRemove(false);
        ADD_FAILURE() << "the pictures drawn now are in " << now.path().toStdString()
                      << "; where only the text differs, compare the fonts: the committed "
                         "pictures have the window font fall back to DejaVu Sans "
                         "(fc-match 'MS Sans Serif')";
    }
}

TEST(CommittedScreenshots, EveryPictureBelongsToAScene)
{
    std::set<QString> expected;
    for (const Scene& scene : Scenes()) {
        expected.insert(FileOf(scene));
    }
    const QStringList present = QDir(kCommitted).entryList({"*.png"}, QDir::Files);
    for (const QString& file : present) {
        EXPECT_TRUE(expected.contains(file))
            << "docs/screenshots/" << file.toStdString() << " belongs to no scene; " << kFix;
    }
}

}  // namespace
}  // namespace optica::screenshots
