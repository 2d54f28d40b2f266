#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "shell/form1.h"

namespace optica {
namespace {

// A screen reader's accessibility bridge holds key presses back and sends them
// again, to the window, after the menu bar's access key has already opened a
// menu.
class LateAltTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QWindow& window() { return *form.windowHandle(); }
    // Not spontaneous, as the bridge sends it.
    void SendResentAlt()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(&window(), &press);
    }
    Form1 form;
};

TEST_F(LateAltTest, AMenuOpenedByAltAndItsKeyStaysOpenForItsLateAltAndClosesOnTheNext)
{
    // Alt and I go down and stay down: the menu opens on the I.
    QTest::keyPress(&window(), Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), &form.mnuEines());
    SendResentAlt();
    EXPECT_TRUE(form.mnuEines().isVisible());
    QTest::keyRelease(&window(), Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(form.mnuEines().isVisible());
    // A new press after the release is the user's.
    QTest::keyClick(&window(), Qt::Key_Alt);
    EXPECT_FALSE(form.mnuEines().isVisible());
}

TEST_F(LateAltTest, AMenuOpenedByTheMouseClosesOnAnyAlt)
{
    QMenuBar& bar = *form.menuBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {},
                      bar.actionGeometry(form.mnuOpcions().menuAction()).center());
    ASSERT_EQ(QApplication::activePopupWidget(), &form.mnuOpcions());
    SendResentAlt();
    EXPECT_FALSE(form.mnuOpcions().isVisible());
}

}  // namespace
}  // namespace optica
