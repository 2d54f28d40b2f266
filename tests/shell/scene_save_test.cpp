// The "Escena" menu: the copy, and the picture and the SVG saved where the
// save dialog says, a test answering in the dialog's place.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "bench/scene_link.h"
#include "drawing/scene_svg.h"
#include "paint_counter.h"
#include "shell/bench_view.h"
#include "shell/form1.h"
#include "shell/scene_picture.h"

namespace optica {
namespace {

using test::PaintCounter;

// Drives the copy and the two saves through menu actions, access keys and Ctrl+C, then checks the
// files, the clipboard and the message shown on failure. The fixture opens one scene in a shown
// window and installs a path asker that logs each request in asked and returns answer. A test that
// saves therefore sets answer before it triggers the item, and reads asked and the temporary
// folder afterwards.
const SceneSetup kVirtual{238, 40, 300, 100, 190, {true, false}, {}, {}};

class EscenaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test writes into an
        // invalid folder.
        ASSERT_TRUE(folder.isValid());
        form.Open(kVirtual);
        // The lambda captures the fixture, not a path: answer is read when a save asks, so a test
        // can change it between saves.
        form.SetSavePathAsker([this](QWidget& parent, const SaveRequest& request) {
            EXPECT_EQ(&parent, &form);
            asked.push_back(request);
            return answer;
        });
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Renders from the form's present state, so it matches a saved file only while the scene has
    // not changed since the save.
    QImage WindowPicture()
    {
        return ScenePicture(form.bench(), form.exercise(), form.benchView().services(),
                            form.benchView());
    }

    // Members are destroyed in reverse order: form goes first, while the folder, answer and asked
    // that its asker uses still exist.
    QTemporaryDir folder;
    QString answer;  // what the dialog answers: a path, or empty for Cancel
    std::vector<SaveRequest> asked;
    Form1 form;
};

TEST_F(EscenaTest, CopiaLEnllacCopiesWhatCtrlCCopies)
{
    QGuiApplication::clipboard()->clear();
    form.mnuCopia().trigger();
    // The clipboard owns this data, so the text and the SVG are copied out before the next
    // clear().
    const QMimeData* byMenu = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(byMenu, nullptr);
    const QString link = byMenu->text();
    const QByteArray svg = byMenu->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(link.startsWith(QStringLiteral("#v=1&"))) << link.toStdString();

    // Without this clear, what the menu left behind would pass the checks below even if the key
    // did nothing.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&form.benchView(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* byKey = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(byKey, nullptr);
    EXPECT_EQ(byKey->text(), link);
    EXPECT_EQ(byKey->data(QStringLiteral("image/svg+xml")), svg);
    EXPECT_TRUE(byKey->hasImage());
}

TEST_F(EscenaTest, EachSaveAsksForItsKindOfFileAndWritesThePictureThere)
{
    struct Case {
        QAction* item;
        const char* title;
        const char* name;
        const char* suffix;
    };
    const Case cases[] = {
        {&form.mnuDesa(), "Desa la imatge", "optica-escena.png", "png"},
        {&form.mnuDesaVectorial(), "Desa la imatge vectorial", "optica-escena.svg", "svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each pass counts its own requests; left uncleared, the second would find two.
        asked.clear();
        // The name differs from the suggested one, so finding this file shows that the answer was
        // used.
        answer = folder.filePath(QStringLiteral("full.") + c.suffix);
        const BenchState before = form.bench();
        PaintCounter paints(form.benchView());

        c.item->trigger();

        ASSERT_EQ(asked.size(), 1U);
        EXPECT_EQ(asked[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(asked[0].fileName, QString::fromUtf8(c.name));
        EXPECT_EQ(asked[0].suffix, QString::fromUtf8(c.suffix));
        EXPECT_TRUE(asked[0].filter.endsWith(QStringLiteral("(*.") + c.suffix + ')'))
            << asked[0].filter.toStdString();
        EXPECT_EQ(paints.count, 0) << "the save redrew the window";
        EXPECT_EQ(form.bench().ObjectX, before.ObjectX);
        EXPECT_TRUE(QFile::exists(answer));
    }

    // The PNG is the copied picture, pixel for pixel, with its resolution.
    const QImage saved(folder.filePath(QStringLiteral("full.png")));
    const QImage picture = WindowPicture();
    ASSERT_EQ(saved.size(), QSize(563 * 4, 316 * 4));
    // QImage equality also compares the format, and a loaded PNG need not have the format it was
    // drawn in, so both sides are converted first.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              picture.convertToFormat(QImage::Format_RGB32));
    // Equality of images ignores resolution, hence a check of its own.
    EXPECT_EQ(saved.dotsPerMeterX(), picture.dotsPerMeterX());

    QFile svg(folder.filePath(QStringLiteral("full.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(svg.readAll().toStdString(), SceneSvg(form.bench(), form.Options(), form.exercise()));
}

TEST_F(EscenaTest, CancelledDialogWritesNothing)
{
    answer.clear();
    form.mnuDesa().trigger();
    form.mnuDesaVectorial().trigger();
    // Two requests show that both items got as far as asking, so the empty folder is due to the
    // empty answer.
    EXPECT_EQ(asked.size(), 2U);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(EscenaTest, AFailedSaveSaysSo)
{
    // A folder that is not there.
    answer = folder.filePath(QStringLiteral("no-such-folder/optica-escena.png"));
    form.mnuDesa().trigger();
    // The box is still open after trigger() returns, so the message does not block, and it is
    // found as a child of the form.
    auto* box = form.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr) << "no message";
    // Only the start is compared: the file name comes without its folder, and the reason after the
    // colon is left open.
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("No s'ha pogut desar optica-escena.png: ")))
        << box->text().toStdString();
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Desa la imatge"));
    box->close();
    QApplication::processEvents();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(EscenaTest, AltEAndTheAccessKeysReachTheSaves)
{
    answer = folder.filePath(QStringLiteral("by-keys.png"));
    QTest::keyClick(&form, Qt::Key_E, Qt::AltModifier);
    // QTest sends a key to the widget it is given, so the second key has to go to the open popup,
    // not to the form.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(menu, &form.mnuEscena());
    QTest::keyClick(menu, Qt::Key_D);
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].title, QStringLiteral("Desa la imatge"));
    EXPECT_TRUE(QFile::exists(answer));
}

}  // namespace
}  // namespace optica
