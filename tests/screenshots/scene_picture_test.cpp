// The picture that Ctrl+C copies, against the committed picture of the same
// scene in the window at the same device pixel ratio.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QTest>

#include "scene.h"
#include "shell/bench_view.h"
#include "shell/form1.h"
#include "shell/scene_picture.h"

namespace optica::screenshots {
namespace {

class ScenePictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QImage Picture()
    {
        return ScenePicture(window.bench(), window.exercise(), window.benchView().services(),
                            window.benchView())
            .convertToFormat(QImage::Format_RGB32);
    }

    Form1 window;
};

TEST_F(ScenePictureTest, IsTheWindowsOwnDrawingAtRatioFourOnWhitePaper)
{
    const Scene* scene = FindScene("dragged-4x");
    ASSERT_NE(scene, nullptr);
    scene->setUp(window);
    const QImage screen = QImage(QStringLiteral(OPTICA_SCREENSHOTS_DIR "/dragged-4x.png"))
                              .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(screen.isNull());

    const QImage picture = Picture();
    ASSERT_EQ(picture.size(), QSize(563 * 4, 316 * 4));
    ASSERT_EQ(picture.size(), screen.size());
    // Pasted, it takes the bench's size: 4 pixels in each 1/96 inch.
    EXPECT_EQ(qRound(picture.dotsPerMeterX() * 0.0254), 4 * 96);
    EXPECT_EQ(qRound(picture.dotsPerMeterY() * 0.0254), 4 * 96);

    // Every pixel is the window's, but for its background, which is white.
    const QRgb background = screen.pixel(0, 0);
    ASSERT_NE(background, qRgb(255, 255, 255));
    qsizetype paper = 0;
    qsizetype drawn = 0;
    std::vector<std::string> differing;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb want = screen.pixel(x, y);
            const QRgb got = picture.pixel(x, y);
            if (want == background) {
                paper += got == qRgb(255, 255, 255) ? 1 : 0;
                continue;
            }
            ++drawn;
            if (got != want && differing.size() < 10) {
                differing.push_back(std::to_string(x) + ',' + std::to_string(y));
            }
        }
    }
    EXPECT_EQ(paper, qsizetype{picture.width()} * picture.height() - drawn)
        << "the paper is not white wherever the window shows its background";
    EXPECT_GT(drawn, 20'000) << "the scene's lines and labels at the least";
    EXPECT_TRUE(differing.empty())
        << "first differing pixels: " << ::testing::PrintToString(differing);
}

// Red pixels where the hint stands, in a picture at `ratio`.
int RedOfTheHint(const QImage& image, const BenchState& s, int ratio)
{
    const QRect area(QPoint(static_cast<int>(s.HintX), s.HintY) * ratio, QSize(200, 30) * ratio);
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            red += image.pixel(x, y) == qRgb(128, 0, 0) ? 1 : 0;
        }
    }
    return red;
}

TEST_F(ScenePictureTest, LeavesOutTheHintAndLeavesTheBenchAndTheWindowAlone)
{
    // The grid on and the pointer resting on the lens: the window shows the hint.
    const Scene* scene = FindScene("grid-hint");
    ASSERT_NE(scene, nullptr);
    scene->setUp(window);
    ASSERT_EQ(window.bench().HintVisible, 1);
    const QImage screen = window.benchView().grab().toImage();
    ASSERT_GT(RedOfTheHint(screen, window.bench(), 1), 100);
    const Qt::CursorShape cursor = window.benchView().cursor().shape();
    window.bench().ImageX.reset();  // as before a first paint, which finds the image
    const BenchState before = window.bench();

    const QImage picture = Picture();

    EXPECT_EQ(RedOfTheHint(picture, before, 4), 0) << "the hint is in the picture";
    const BenchState& after = window.bench();
    EXPECT_FALSE(after.ImageX.has_value()) << "the picture's redraw stored its image in the bench";
    EXPECT_EQ(after.HintVisible, 1);
    EXPECT_EQ(after.HintX, before.HintX);
    EXPECT_EQ(after.HintY, before.HintY);
    EXPECT_EQ(after.ObjectX, before.ObjectX);
    EXPECT_EQ(window.benchView().cursor().shape(), cursor);
    EXPECT_EQ(window.benchView().grab().toImage(), screen) << "the window changed";
}

}  // namespace
}  // namespace optica::screenshots
