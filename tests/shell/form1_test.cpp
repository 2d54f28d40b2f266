#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "paint_counter.h"
#include "shell/bench_view.h"
#include "shell/form1.h"

namespace optica {
namespace {

using test::PaintCounter;

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    Form1 form;
};

TEST_F(Form1Test, WindowHasItsCaptionAndClientArea)
{
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Òptica geomètrica - Lent convergent"));
    EXPECT_EQ(form.benchView().size(), QSize(563, 316));
    EXPECT_EQ(form.centralWidget(), &form.benchView());
}

TEST(Form1Sizing, ClientAreaKeepsItsSizeWhenTheMenuBarGrowsBeforeShow)
{
    // A style may make the menu bar taller when it polishes it at show (the
    // Windows style adds a pixel); the bench must not pay for it.
    Form1 form;
    const int constructedBarHeight = form.menuBar()->sizeHint().height();
    QFont larger = form.menuBar()->font();
    larger.setPointSizeF(larger.pointSizeF() * 3);
    form.menuBar()->setFont(larger);
    ASSERT_GT(form.menuBar()->sizeHint().height(), constructedBarHeight);

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.benchView().size(), QSize(563, 316));
    EXPECT_EQ(form.size(), QSize(563, 316 + form.menuBar()->height()));
}

TEST_F(Form1Test, BenchHasItsDefaultsBeforeTheFirstPaint)
{
    Form1 fresh;  // never shown
    EXPECT_EQ(fresh.bench().LensX, 300);
    EXPECT_EQ(fresh.bench().FocalLength, 100);
    EXPECT_FALSE(fresh.bench().ImageX.has_value());
}

TEST_F(Form1Test, MenuHasOneMenuWithItsItemsInOrder)
{
    const QList<QAction*> bar = form.menuBar()->actions();
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0]->text(), "&Opcions");
    EXPECT_EQ(bar[0]->menu(), &form.mnuOpcions());

    struct Item {
        const char* caption;
        bool separator;
        bool checkable;
        bool checked;
    };
    const Item expected[] = {
        {"&Trama", false, true, false},
        {"&Feixos de llum", false, true, true},
        {"", true, false, false},
        {"&Sortir", false, false, false},
    };
    const QList<QAction*> items = form.mnuOpcions().actions();
    ASSERT_EQ(items.size(), std::size(expected));
    for (qsizetype i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->text(), QString::fromUtf8(expected[i].caption));
        EXPECT_EQ(items[i]->isSeparator(), expected[i].separator);
        EXPECT_EQ(items[i]->isCheckable(), expected[i].checkable);
        EXPECT_EQ(items[i]->isChecked(), expected[i].checked);
    }
    EXPECT_EQ(items[0], &form.mnuTrama());
    EXPECT_EQ(items[1], &form.mnuFeixos());
    EXPECT_EQ(items[3], &form.mnuSortir());
}

TEST_F(Form1Test, EachToggleFlipsItsMarkAndRedrawsAtOnce)
{
    for (QAction* item : {&form.mnuTrama(), &form.mnuFeixos()}) {
        SCOPED_TRACE(item->text().toStdString());
        const bool before = item->isChecked();
        PaintCounter paints(form.benchView());
        item->trigger();
        // The redraw is synchronous: no event loop turn in between.
        EXPECT_EQ(paints.count, 1);
        EXPECT_EQ(item->isChecked(), !before);
        item->trigger();
        EXPECT_EQ(paints.count, 2);
        EXPECT_EQ(item->isChecked(), before);
    }
}

TEST_F(Form1Test, ToggleLeavesBenchAndCursorAlone)
{
    form.benchView().services().SetMousePointer(MousePointer::SizeWE);
    const BenchState before = form.bench();
    form.mnuTrama().trigger();
    const BenchState& after = form.bench();
    EXPECT_EQ(after.LensX, before.LensX);
    EXPECT_EQ(after.HintVisible, before.HintVisible);
    EXPECT_EQ(form.benchView().cursor().shape(), Qt::SizeHorCursor);
}

TEST_F(Form1Test, SortirEndsTheEventLoop)
{
    QTimer::singleShot(0, &form, [this] { form.mnuSortir().trigger(); });
    // A hung exit would block here; a watchdog turns that into a failure, late
    // enough that a slow exit on a loaded machine is not taken for one.
    bool watchdogFired = false;
    QTimer::singleShot(120'000, [&] {
        watchdogFired = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(watchdogFired);
}

TEST_F(Form1Test, TextsUseABoldWindowFontOfEightAndAQuarterPoints)
{
    const QFont font = form.benchView().font();
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_FALSE(font.italic());
}

}  // namespace
}  // namespace optica
