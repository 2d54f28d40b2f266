#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include "interaction/scene_teller.h"
#include "shell/bench_view.h"
#include "shell/form1.h"
#include "shown_bench.h"

namespace optica {
namespace {

class BenchWords : public test::ShownBench {
protected:
    QString Said()
    {
        QAccessibleInterface* bench = QAccessible::queryAccessibleInterface(&form.benchView());
        return bench == nullptr ? QString() : bench->text(QAccessible::Description);
    }
    QString Expected()
    {
        return QString::fromStdString(DescribeScene(bench(), form.benchView().services()));
    }
    void Mouse(QEvent::Type type, QPointF pos, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, pos, form.benchView().mapToGlobal(pos), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(&form.benchView(), &e);
    }
    // The short sentences announced since the spy was made.
    static QStringList Announced(const QSignalSpy& spy)
    {
        QStringList said;
        for (const auto& args : spy) {
            said << args.at(0).toString();
        }
        return said;
    }
};

TEST_F(BenchWords, ScreenReadersHearTheBenchNamedAndTheSceneInWords)
{
    QAccessibleInterface* bench = QAccessible::queryAccessibleInterface(&form.benchView());
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->text(QAccessible::Name), QString::fromUtf8("Banc òptic"));
    EXPECT_EQ(Said(), Expected());
    EXPECT_TRUE(Said().contains(QString::fromUtf8("just a dues distàncies focals")))
        << Said().toStdString();
}

TEST_F(BenchWords, ADragEndsWithTheWholeSceneAndOneShortSentence)
{
    QSignalSpy announced(&form.benchView(), &BenchView::SceneChanged);
    const QString atStart = Said();
    Mouse(QEvent::MouseButtonPress, {100, 160}, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {150, 160}, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {200, 160}, Qt::LeftButton);
    EXPECT_EQ(Said(), atStart);
    EXPECT_EQ(announced.count(), 0);
    Mouse(QEvent::MouseButtonRelease, {200, 160}, Qt::NoButton);
    EXPECT_EQ(bench().ObjectX, 200);
    EXPECT_EQ(Said(), Expected());
    EXPECT_TRUE(Said().contains(QString::fromUtf8("No hi ha imatge"))) << Said().toStdString();
    EXPECT_EQ(Announced(announced),
              QStringList{
                  QString::fromUtf8("Objecte just al focus de l'esquerra: ara no hi ha imatge.")});
    // A click that moves nothing tells nothing.
    Mouse(QEvent::MouseButtonPress, {450, 300}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {450, 300}, Qt::NoButton);
    EXPECT_EQ(announced.count(), 1);
}

TEST_F(BenchWords, TheWordsChangeWithTheMenusOptions)
{
    QSignalSpy announced(&form.benchView(), &BenchView::SceneChanged);
    form.mnuTrama().trigger();
    EXPECT_EQ(Said(), Expected());
    EXPECT_TRUE(Said().endsWith(QString::fromUtf8("Trama activada; feixos de llum activats.")));
    form.mnuFeixos().trigger();
    EXPECT_TRUE(Said().endsWith(QString::fromUtf8("feixos de llum desactivats.")));
    EXPECT_EQ(Announced(announced),
              (QStringList{"Trama activada.", "Feixos de llum desactivats."}));
}

}  // namespace
}  // namespace optica
