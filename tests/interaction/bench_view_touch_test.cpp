// Fingers and pens on the desktop: Qt makes mouse events from a touch screen's
// touches, naming the device they came from, as it does from a real screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <memory>

#include "mouse_events.h"
#include "shell/bench_view.h"
#include "shell/form1.h"
#include "shell/pointer_kind_of.h"
#include "shown_bench.h"

namespace optica {
namespace {

QPointingDevice* TouchScreen()
{
    // Made on the first call and then shared by all tests in the program, so their touches come
    // from one device.
    static QPointingDevice* device =
        QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

class BenchViewTouch : public test::ShownBench {
protected:
    // The returned sequence sends its touch event when it is destroyed, at the end of the
    // statement. So each Touch() statement is one event, and points chained in one statement
    // arrive together.
    QTest::QTouchEventWidgetSequence Touch()
    {
        return QTest::touchEvent(&form.benchView(), TouchScreen());
    }

    // A mouse event from `device`, straight to the bench view.
    void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButtons held,
                   const QPointingDevice* device = QPointingDevice::primaryPointingDevice())
    {
        // A move is caused by no button, so the event names none; a press or release names the
        // left one. The buttons held are the caller's to give, as they stand after the event.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        test::SendMouse(form.benchView(), type, at, button, held, Qt::NoModifier, device);
        QCoreApplication::processEvents();
    }
};

// The press at 315 is 15 right of the lens at 300, outside the mouse's reach and inside a
// finger's. At y 250 it is also well clear of the axis at 175, so no other handle can answer. The
// lens ends at 350, where the finger is, not at 335: the offset of the grab is not kept.
TEST_F(BenchViewTouch, AFingerGrabsFifteenPixelsFromTheLensAndAMouseDoesNot)
{
    SendMouse(QEvent::MouseButtonPress, {315, 250}, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, {350, 250}, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, {350, 250}, Qt::NoButton);
    EXPECT_EQ(bench().LensX, 300);

    Touch().press(0, {315, 250});
    Touch().move(0, {330, 250});
    Touch().move(0, {350, 250});
    Touch().release(0, {350, 250});
    QCoreApplication::processEvents();
    EXPECT_EQ(bench().LensX, 350);
    EXPECT_EQ(bench().DragLens, 0);
    // The finger lifted right on the lens, yet the cursor is the arrow: a lift does not turn into
    // hovering.
    EXPECT_EQ(form.benchView().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BenchViewTouch, AFingerSlidingOntoAHandleShowsNoHint)
{
    // Beside the lens, beyond a finger's reach, then onto it: no drag, no
    // hint, nothing redrawn, while it slides and after it lifts.
    Touch().press(0, {260, 240});
    // 280 is 20 from the lens, the first distance out of reach, and 300 is on it. A drag can only
    // begin at the press, so neither move takes hold of the lens.
    Touch().move(0, {280, 240});
    Touch().move(0, {300, 240});
    QCoreApplication::processEvents();
    EXPECT_EQ(bench().HintVisible, 0);
    Touch().release(0, {300, 240});
    QCoreApplication::processEvents();
    EXPECT_EQ(bench().HintVisible, 0);
    EXPECT_EQ(bench().LensX, 300);
    EXPECT_EQ(paints.count, 0);
    EXPECT_EQ(form.benchView().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BenchViewTouch, OfTwoFingersOnlyTheFirstDrags)
{
    Touch().press(0, {300, 250});
    // The second finger lands on the object's strip at x 100, where it would grab the object if it
    // were alone. Its move to 60 must leave ObjectX at 100.
    Touch().stationary(0).press(1, {100, 160});
    Touch().move(0, {350, 250}).move(1, {60, 160});
    Touch().release(0, {350, 250}).release(1, {60, 160});
    QCoreApplication::processEvents();
    EXPECT_EQ(bench().LensX, 350);
    EXPECT_EQ(bench().ObjectX, 100);
    EXPECT_EQ(bench().DragObject, 0);
}

TEST_F(BenchViewTouch, APenHoversAsTheMouseDoes)
{
    // Owned by the test, so the device outlives both events that point to it.
    const auto pen = std::make_unique<QPointingDevice>(
        QStringLiteral("pen"), 4242, QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Pen, QInputDevice::Capability::Position, 1, 3);
    SendMouse(QEvent::MouseMove, {300, 240}, Qt::NoButton, pen.get());
    EXPECT_EQ(bench().HintVisible, 1);
    EXPECT_EQ(form.benchView().cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(paints.count, 1);
    // And reaches no farther than the mouse.
    SendMouse(QEvent::MouseButtonPress, {315, 250}, Qt::LeftButton, pen.get());
    // The press was 15 from the lens, the distance at which a finger does grab it.
    EXPECT_EQ(bench().DragLens, 0);
}

TEST(PointerKindOf, NamesTheHandFromTheDevice)
{
    struct Case {
        const char* what;
        QInputDevice::DeviceType type;
        QPointingDevice::PointerType pointer;
        PointerKind kind;
    };
    // The touch pad and the touch screen both report a finger, so the pointer type alone cannot
    // tell them apart; the device type has to. An unknown device counts as a mouse.
    const Case cases[] = {
        {"mouse", QInputDevice::DeviceType::Mouse, QPointingDevice::PointerType::Generic,
         PointerKind::Mouse},
        {"touch pad", QInputDevice::DeviceType::TouchPad, QPointingDevice::PointerType::Finger,
         PointerKind::Mouse},
        {"touch screen", QInputDevice::DeviceType::TouchScreen,
         QPointingDevice::PointerType::Finger, PointerKind::Touch},
        {"pen", QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
         PointerKind::Pen},
        {"airbrush", QInputDevice::DeviceType::Airbrush, QPointingDevice::PointerType::Pen,
         PointerKind::Pen},
        {"a device of no kind, on an event Qt did not make", QInputDevice::DeviceType::Unknown,
         QPointingDevice::PointerType::Unknown, PointerKind::Mouse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the event, which keeps only a pointer to it.
        const QPointingDevice device(QString::fromUtf8(c.what), 7, c.type, c.pointer,
                                     QInputDevice::Capability::Position, 1, 3);
        const QMouseEvent e(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), QPointF(1, 1),
                            Qt::NoButton, Qt::NoButton, Qt::NoModifier, &device);
        EXPECT_EQ(PointerKindOf(e), c.kind);
    }
}

}  // namespace
}  // namespace optica
