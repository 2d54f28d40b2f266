#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <set>
#include <string>

#include "scene.h"

namespace optica::screenshots {
namespace {

const QString kCommitted = QStringLiteral(OPTICA_SCREENSHOTS_DIR);
const char* const kFix = "run scripts/screenshots, look at the new pictures and commit them";

QString FileOf(const Scene& scene)
{
    return QString::fromUtf8(scene.name.data(), static_cast<qsizetype>(scene.name.size())) + ".png";
}

// Pixels that differ between two pictures of the same size.
qsizetype DifferingPixels(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qsizetype n = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            n += p[col] != q[col] ? 1 : 0;
        }
    }
    return n;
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
        const qsizetype differing = DifferingPixels(committed, drawn);
        if (differing != 0) {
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
