// A scene opened from a link, and Ctrl+C in the window.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include "bench/scene_link.h"
#include "paint_counter.h"
#include "shell/bench_view.h"
#include "shell/form1.h"

namespace optica {
namespace {

using test::PaintCounter;

const SceneSetup kVirtual{238, 40, 300, 100, 190, {true, false}, {}, {}};
const char* const kVirtualText =
    "#v=1&objecte=238&alcada=40&lent=300&focal=100&eix=190&trama=1&feixos=0";

TEST(OpenScene, SetsTheBenchAndTheCheckMarksBeforeTheWindowShows)
{
    Form1 form;
    form.Open(kVirtual);
    EXPECT_EQ(SetupOf(form.bench(), {form.mnuTrama().isChecked(), form.mnuFeixos().isChecked()}),
              kVirtual);
    EXPECT_EQ(form.bench().HintVisible, 0);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The first paint drew the link's scene: its image is the virtual one at x 136.8, 163.2 left of
    // the lens.
    ASSERT_TRUE(form.bench().ImageX.has_value());
    EXPECT_NEAR(*form.bench().ImageX, 136.84, 0.01);
}

class CopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QGuiApplication::clipboard()->clear();
        form.Open(kVirtual);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Ctrl+C as the user presses it, on the bench.
    const QMimeData& PressCtrlC()
    {
        QTest::keyClick(&form.benchView(), Qt::Key_C, Qt::ControlModifier);
        return *QGuiApplication::clipboard()->mimeData();
    }

    Form1 form;
};

TEST_F(CopyTest, CtrlCCopiesThePictureTheSvgAndTheLinkAndChangesNothing)
{
    const BenchState before = form.bench();
    PaintCounter paints(form.benchView());

    const QMimeData& copied = PressCtrlC();

    ASSERT_TRUE(copied.hasImage());
    const QImage picture = qvariant_cast<QImage>(copied.imageData());
    EXPECT_EQ(picture.size(), QSize(563 * 4, 316 * 4));
    EXPECT_EQ(picture.pixel(2, 2), qRgb(255, 255, 255)) << "white paper";
    // The grid: a grey client column at x 25, four device columns wide.
    EXPECT_EQ(picture.pixel(100, 410), qRgb(128, 128, 128));
    EXPECT_EQ(picture.pixel(103, 410), qRgb(128, 128, 128));
    EXPECT_EQ(picture.pixel(104, 410), qRgb(255, 255, 255));

    const QByteArray svg = copied.data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(80).toStdString();
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_TRUE(svg.contains("Imatge virtual"));

    EXPECT_EQ(copied.text().toStdString(), kVirtualText);
    // What was copied opens the same scene.
    EXPECT_EQ(ReadSceneLink(copied.text().toStdString()).setup, kVirtual);

    EXPECT_EQ(paints.count, 0) << "the copy repainted the window";
    EXPECT_EQ(SetupOf(form.bench(), {form.mnuTrama().isChecked(), form.mnuFeixos().isChecked()}),
              kVirtual);
    EXPECT_EQ(form.bench().ImageX, before.ImageX);
}

TEST_F(CopyTest, AScenePastWhatALinkHoldsIsCopiedAsPicturesAndTheTextSaysSo)
{
    form.bench().ObjectX = -40'000;  // dragged far outside the window
    const QMimeData& copied = PressCtrlC();
    EXPECT_TRUE(copied.hasImage());
    EXPECT_TRUE(copied.hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_TRUE(copied.text().startsWith(
        QStringLiteral("Aquesta escena no es pot posar en un enllaç: un enllaç només guarda "
                       "posicions d'entre -32767 i 32767 píxels")))
        << copied.text().toStdString();
}

}  // namespace
}  // namespace optica
