/*
 * Checks the words a screen reader gets from the bench: the description of the scene, the short
 * sentence SceneChanged carries after a change, and the handles exposed as child sliders. The
 * tests change the scene by mouse events, menu actions or accessibility interfaces, then compare
 * the spoken description with DescribeScene run on the same state and options. A spy has to exist
 * before the change it is to count, since it records only later emissions. Expected numbers rest
 * on the start-up scene: object at x 100 and 50 high, lens at x 300, focal length 100.
 */
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <string>

#include "bench/scene_description.h"
#include "bench/scene_link.h"
#include "interaction/handle_label.h"
#include "interaction/handle_slider.h"
#include "interaction/scene_teller.h"
#include "mouse_events.h"
#include "shell/bench_view.h"
#include "shell/form1.h"
#include "shown_bench.h"

namespace optica {
namespace {

// Said and Expected both read the live form, so call them after the change under test; a text kept
// from before, such as atStart, has to be stored first.
class BenchWords : public test::ShownBench {
protected:
    QString Said()
    {
        // Without an accessible interface the result is an empty string, so a text comparison
        // fails in the test and no null pointer is followed.
        QAccessibleInterface* bench = QAccessible::queryAccessibleInterface(&form.benchView());
        return bench == nullptr ? QString() : bench->text(QAccessible::Description);
    }
    QString Expected()
    {
        // Follows whatever state the bench is in, so it proves that the words are current, not
        // that they are right. The literal phrases checked beside it do that.
        return QString::fromStdString(
            DescribeScene(bench(), OptionsOf(form.benchView().services())));
    }
    void Mouse(QEvent::Type type, QPointF pos, Qt::MouseButtons buttons)
    {
        // The left button is passed as the one behind the event; buttons is the set still held
        // after it, so a release passes Qt::NoButton.
        test::SendMouse(form.benchView(), type, pos, Qt::LeftButton, buttons);
    }
    // The short sentences announced since the spy was made.
    static QStringList Announced(const QSignalSpy& spy)
    {
        QStringList said;
        // Each spy entry is the argument list of one emission, oldest first, and the sentence is
        // argument 0.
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
    // The object stands 300 - 100 = 200 pixels left of the lens, which is twice the focal length
    // of 100.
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
    // Description and announcement both wait for the release, so the moves through 150 and 200
    // tell nothing yet.
    EXPECT_EQ(Said(), atStart);
    EXPECT_EQ(announced.count(), 0);
    Mouse(QEvent::MouseButtonRelease, {200, 160}, Qt::NoButton);
    // Now 300 - 200 = 100 pixels from the lens, exactly one focal length: the rays leave parallel
    // and no image forms.
    EXPECT_EQ(bench().ObjectX, 200);
    EXPECT_EQ(Said(), Expected());
    EXPECT_TRUE(Said().contains(QString::fromUtf8("No hi ha imatge"))) << Said().toStdString();
    EXPECT_EQ(Announced(announced),
              QStringList{
                  QString::fromUtf8("Objecte just al focus de l'esquerra: ara no hi ha imatge.")});
    // A click that moves nothing tells nothing.
    Mouse(QEvent::MouseButtonPress, {450, 300}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {450, 300}, Qt::NoButton);
    // The spy still holds the drag's sentence, so 1 means the click added none.
    EXPECT_EQ(announced.count(), 1);
}

TEST_F(BenchWords, TheWordsChangeWithTheMenusOptions)
{
    QSignalSpy announced(&form.benchView(), &BenchView::SceneChanged);
    // Trama starts off and the light beams on, so one trigger each turns the first on and the
    // second off.
    form.mnuTrama().trigger();
    EXPECT_EQ(Said(), Expected());
    EXPECT_TRUE(Said().endsWith(QString::fromUtf8("Trama activada; feixos de llum activats.")));
    form.mnuFeixos().trigger();
    EXPECT_TRUE(Said().endsWith(QString::fromUtf8("feixos de llum desactivats.")));
    // The list is in parentheses because the preprocessor would otherwise split the macro's
    // arguments at the comma between the braces.
    EXPECT_EQ(Announced(announced),
              (QStringList{"Trama activada.", "Feixos de llum desactivats."}));
}

// A scene opened from a link is no change anybody made: nothing is announced,
// before the window shows or after, and the words describe it at once.
TEST(BenchWordsOpened, OpeningASceneAnnouncesNothing)
{
    // In order: the object's x and height, the lens's x, the focal length, the axis's y, then the
    // marks of Trama and Feixos de llum. The two scenes have opposite marks, so opening the second
    // flips both and would show up here if a flip were announced.
    const SceneSetup grid{238, 40, 300, 100, 190, {true, false}, {}, {}};
    const SceneSetup rays{100, 50, 300, 100, 175, {false, true}, {}, {}};
    Form1 form;
    QSignalSpy announced(&form.benchView(), &BenchView::SceneChanged);
    form.Open(grid);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Delivers what showing the window has queued, so that a late announcement is counted too.
    QCoreApplication::processEvents();
    EXPECT_EQ(announced.count(), 0);
    form.Open(rays);
    EXPECT_EQ(announced.count(), 0);
    EXPECT_EQ(form.benchView().Description().toStdString(),
              DescribeScene(form.bench(), rays.options));
    // What the user changes next is told alone.
    form.mnuTrama().trigger();
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).toString(), QStringLiteral("Trama activada."));
}

// The handles as a screen reader finds them under the bench, in Tab's order.
QAccessibleInterface* HandleChild(Form1& form, Handle h)
{
    QAccessibleInterface* bench = QAccessible::queryAccessibleInterface(&form.benchView());
    // A handle's place in Tab's order is also its child index; the tests rely on the two staying
    // equal.
    return bench == nullptr ? nullptr : bench->child(static_cast<int>(OrderOf(h)));
}

TEST_F(BenchWords, TheBenchIsAPictureAndItsHandlesAreSliders)
{
    QAccessibleInterface* bench = QAccessible::queryAccessibleInterface(&form.benchView());
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->role(), QAccessible::Graphic);
    ASSERT_GE(bench->childCount(), 5);
    // The bounds come from the neighbours: the object stops 2 pixels left of the lens (300 - 2 =
    // 298), the lens 2 right of the object (102), the focus 1 right of the lens (301). The axis
    // counts from the lower edge: 316 - 175 = 141.
    const struct {
        Handle handle;
        const char* value;
        double number, min, max;
    } cases[] = {
        {Handle::Object, "x 100", 100, -1e9, 298},
        {Handle::Tip, "alçada 50", 50, -1e9, 1e9},
        {Handle::Lens, "x 300", 300, 102, 1e9},
        {Handle::Focus, "x 400, distància focal 100", 400, 301, 1e9},
        {Handle::Axis, "alçada 141 sobre la vora inferior", 141, -1e9, 1e9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(HandleName(c.handle)));
        QAccessibleInterface* h = HandleChild(form, c.handle);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->parent(), bench);
        EXPECT_EQ(bench->indexOfChild(h), static_cast<int>(OrderOf(c.handle)));
        EXPECT_EQ(h->role(), QAccessible::Slider);
        EXPECT_EQ(h->text(QAccessible::Name), QString::fromUtf8(HandleName(c.handle)));
        EXPECT_EQ(h->text(QAccessible::Value), QString::fromUtf8(c.value));
        EXPECT_TRUE(h->state().focusable);
        QAccessibleValueInterface* value = h->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toDouble(), c.number);
        EXPECT_EQ(value->minimumValue().toDouble(), c.min);
        EXPECT_EQ(value->maximumValue().toDouble(), c.max);
        ASSERT_NE(h->actionInterface(), nullptr);
        EXPECT_TRUE(h->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::increaseAction()));
        // Its place on the screen is the box a focus mark goes around.
        EXPECT_TRUE(bench->rect().contains(h->rect())) << c.value;
    }
}

TEST_F(BenchWords, AScreenReaderMovesTheHandlesThroughTheDragRules)
{
    QAccessibleInterface* object = HandleChild(form, Handle::Object);
    ASSERT_NE(object, nullptr);
    object->valueInterface()->setCurrentValue(250.0);
    EXPECT_EQ(form.bench().ObjectX, 250);
    // Beyond the bound it advertises, 2 pixels left of the lens: at the bound.
    object->valueInterface()->setCurrentValue(1e300);
    // Converting 1e300 to an integer type would be undefined, so the bound has to be applied while
    // the value is still a double.
    EXPECT_EQ(form.bench().ObjectX, 298);
    object->valueInterface()->setCurrentValue(250.0);
    EXPECT_EQ(form.bench().ObjectX, 250);
    EXPECT_EQ(Said(), Expected());  // and the words follow at once

    QAccessibleInterface* axis = HandleChild(form, Handle::Axis);
    axis->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    // AxisY counts down from the top: 175 becomes 174 while the spoken height goes from 141 to
    // 142.
    EXPECT_EQ(form.bench().AxisY, 174);  // up: its value rises
    QAccessibleInterface* lens = HandleChild(form, Handle::Lens);
    lens->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(form.bench().LensX, 299);
    lens->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(form.benchView().FocusedHandle(), Handle::Lens);
    EXPECT_TRUE(lens->state().focused);

    // At its advertised maximum, far right, a step and the minimum still
    // take it exactly where they say.
    QAccessibleValueInterface* lensValue = lens->valueInterface();
    lensValue->setCurrentValue(lensValue->maximumValue());
    EXPECT_EQ(form.bench().LensX, UnboundedValue);
    lens->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    // Single steps must survive at this size; in a 32-bit float, neighbours near 1e9 lie 64 apart
    // and the step would be lost.
    EXPECT_EQ(form.bench().LensX, UnboundedValue - 1);
    lensValue->setCurrentValue(lensValue->minimumValue());
    EXPECT_EQ(form.bench().LensX, 252);  // 2 pixels right of the object
}

}  // namespace
}  // namespace optica
