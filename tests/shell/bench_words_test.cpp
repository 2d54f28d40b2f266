#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "bench/scene_description.h"
#include "shell/bench_view.h"
#include "shell/form1.h"

namespace optica {
namespace {

class BenchWords : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
    }

    QString Said()
    {
        QAccessibleInterface* bench = QAccessible::queryAccessibleInterface(&form.benchView());
        return bench == nullptr ? QString() : bench->text(QAccessible::Description);
    }
    QString Expected()
    {
        return QString::fromStdString(DescribeScene(
            form.bench(), {form.mnuTrama().isChecked(), form.mnuFeixos().isChecked()}));
    }
    void Mouse(QEvent::Type type, QPointF pos, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, pos, form.benchView().mapToGlobal(pos), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(&form.benchView(), &e);
    }

    Form1 form;
};

TEST_F(BenchWords, ScreenReadersHearTheBenchNamedAndTheSceneInWords)
{
    QAccessibleInterface* bench = QAccessible::queryAccessibleInterface(&form.benchView());
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->text(QAccessible::Name), QString::fromUtf8("Banc òptic"));
    EXPECT_EQ(Said(), Expected());
    EXPECT_TRUE(Said().contains(QString::fromUtf8("just a 2F"))) << Said().toStdString();
}

TEST_F(BenchWords, TheWordsChangeWhenADragEndsNotOnItsMoves)
{
    const QString atStart = Said();
    Mouse(QEvent::MouseButtonPress, {100, 160}, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {150, 160}, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {200, 160}, Qt::LeftButton);
    EXPECT_EQ(Said(), atStart);
    Mouse(QEvent::MouseButtonRelease, {200, 160}, Qt::NoButton);
    EXPECT_EQ(form.bench().ObjectX, 200);
    EXPECT_EQ(Said(), Expected());
    EXPECT_TRUE(Said().contains(QString::fromUtf8("No hi ha imatge"))) << Said().toStdString();
}

TEST_F(BenchWords, TheWordsChangeWithTheMenusOptions)
{
    form.mnuTrama().trigger();
    EXPECT_EQ(Said(), Expected());
    EXPECT_TRUE(Said().endsWith(QString::fromUtf8("Trama activada; feixos de llum activats.")));
    form.mnuFeixos().trigger();
    EXPECT_TRUE(Said().endsWith(QString::fromUtf8("feixos de llum desactivats.")));
}

}  // namespace
}  // namespace optica
