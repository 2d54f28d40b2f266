#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <vector>

#include "bench/scene_description.h"
#include "shell/bench_view.h"
#include "shell/form1.h"

namespace optica {
namespace {

// The accessibility events sent about the bench since the last Take.
std::vector<QAccessible::Event> gEvents;
QObject* gBench = nullptr;

void Record(QAccessibleEvent* event)
{
    if (event->object() == gBench) {
        gEvents.push_back(event->type());
    }
}

class BenchWords : public ::testing::Test {
protected:
    void SetUp() override
    {
        gBench = &form.benchView();
        QAccessible::installUpdateHandler(&Record);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(nullptr);
        gBench = nullptr;
        gEvents.clear();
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
    int DescriptionEvents()
    {
        const auto n = std::count(gEvents.begin(), gEvents.end(), QAccessible::DescriptionChanged);
        gEvents.clear();
        return static_cast<int>(n);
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
    DescriptionEvents();
    Mouse(QEvent::MouseButtonPress, {100, 160}, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {150, 160}, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {200, 160}, Qt::LeftButton);
    EXPECT_EQ(Said(), atStart);
    EXPECT_EQ(DescriptionEvents(), 0);
    Mouse(QEvent::MouseButtonRelease, {200, 160}, Qt::NoButton);
    EXPECT_EQ(form.bench().ObjectX, 200);
    EXPECT_EQ(Said(), Expected());
    EXPECT_TRUE(Said().contains(QString::fromUtf8("No hi ha imatge"))) << Said().toStdString();
    EXPECT_EQ(DescriptionEvents(), 1);
    // A click that changes nothing says nothing again.
    Mouse(QEvent::MouseButtonPress, {500, 100}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {500, 100}, Qt::NoButton);
    EXPECT_EQ(DescriptionEvents(), 0);
}

TEST_F(BenchWords, TheWordsChangeWithTheMenusOptions)
{
    DescriptionEvents();
    form.mnuTrama().trigger();
    EXPECT_EQ(Said(), Expected());
    EXPECT_TRUE(Said().endsWith(QString::fromUtf8("Trama activada; feixos de llum activats.")));
    EXPECT_EQ(DescriptionEvents(), 1);
    form.mnuFeixos().trigger();
    EXPECT_TRUE(Said().endsWith(QString::fromUtf8("feixos de llum desactivats.")));
    EXPECT_EQ(DescriptionEvents(), 1);
}

}  // namespace
}  // namespace optica
