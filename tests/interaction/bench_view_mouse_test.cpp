#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>

#include "bench/scene_link.h"
#include "mouse_events.h"
#include "shell/bench_view.h"
#include "shell/form1.h"
#include "shown_bench.h"

namespace optica {
namespace {

class BenchViewMouse : public test::ShownBench {
protected:
    // Sends one mouse event straight to the bench view, as the window system
    // would, then lets any posted work run so late paints are counted too.
    // Returns the number of paints the event caused.
    int Send(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const int before = paints.count;
        test::SendMouse(form.benchView(), type, pos, button, buttons, mods);
        QCoreApplication::processEvents();
        return paints.count - before;
    }
    int Press(QPointF p, Qt::MouseButton b, Qt::MouseButtons held,
              Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        return Send(QEvent::MouseButtonPress, p, b, held | b, m);
    }
    int Move(QPointF p, Qt::MouseButtons held, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        return Send(QEvent::MouseMove, p, Qt::NoButton, held, m);
    }
    int Release(QPointF p, Qt::MouseButton b, Qt::MouseButtons stillHeld)
    {
        return Send(QEvent::MouseButtonRelease, p, b, stillHeld);
    }

    Qt::CursorShape Cursor() { return form.benchView().cursor().shape(); }
};

TEST_F(BenchViewMouse, RightButtonWithShiftDragsTheLensAndItsFocalPoints)
{
    ASSERT_TRUE(bench().ImageX.has_value());
    EXPECT_DOUBLE_EQ(*bench().ImageX, 500);

    EXPECT_EQ(Press({300, 100}, Qt::RightButton, Qt::NoButton, Qt::ShiftModifier), 0);
    EXPECT_EQ(bench().DragLens, 1);
    EXPECT_EQ(Cursor(), Qt::SizeHorCursor);

    EXPECT_EQ(Move({350, 100}, Qt::RightButton, Qt::ShiftModifier), 1);
    EXPECT_EQ(bench().LensX, 350);
    EXPECT_EQ(bench().FocalLength, 100);
    EXPECT_EQ(bench().ObjectX, 100);
    ASSERT_TRUE(bench().ImageX.has_value());
    // Object 250 left of a lens of focal length 100: image 250 * 100 / 150 right of it.
    EXPECT_NEAR(*bench().ImageX, 350 + 250.0 * 100 / 150, 1e-9);

    EXPECT_EQ(Release({350, 100}, Qt::RightButton, Qt::NoButton), 0);
    EXPECT_EQ(bench().DragLens, 0);
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);

    // On screen the focal ticks have moved with the lens.
    const QImage shot = form.benchView().grab().toImage();
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_EQ(shot.pixel(450, 172), black);
    EXPECT_EQ(shot.pixel(250, 172), black);
    EXPECT_NE(shot.pixel(400, 172), black);
    EXPECT_NE(shot.pixel(200, 172), black);
}

TEST_F(BenchViewMouse, HoverSetsTheHandlesCursorAndHintAndLeavingRemovesThem)
{
    EXPECT_EQ(Move({250, 175}, Qt::NoButton), 1);
    EXPECT_EQ(Cursor(), Qt::SizeVerCursor);
    EXPECT_EQ(bench().HintVisible, 1);
    EXPECT_EQ(bench().HintX, 260);
    EXPECT_EQ(bench().HintY, 185);

    EXPECT_EQ(Move({300, 100}, Qt::NoButton), 1);
    EXPECT_EQ(Cursor(), Qt::SizeHorCursor);
    EXPECT_EQ(bench().HintX, 310);

    EXPECT_EQ(Move({250, 100}, Qt::NoButton), 1);
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    EXPECT_EQ(bench().HintVisible, 0);

    EXPECT_EQ(Move({250, 100}, Qt::NoButton), 1) << "every hover move repaints";
}

TEST_F(BenchViewMouse, HoverArrivesThroughTheWindowWithNoButtonHeld)
{
    // As the platform delivers a mouse's move. (A widget's QTest::mouseMove
    // moves the cursor instead, which the offscreen platform reports as a
    // move that Qt made, as if from a finger.)
    QWidget& view = form.benchView();
    QTest::mouseMove(form.windowHandle(), view.mapTo(&form, QPoint(250, 175)));
    QCoreApplication::processEvents();
    EXPECT_EQ(Cursor(), Qt::SizeVerCursor);
    EXPECT_EQ(bench().HintVisible, 1);
    EXPECT_EQ(paints.count, 1);
}

TEST_F(BenchViewMouse, OnePaintPerAcceptedMoveAndNoneOtherwise)
{
    EXPECT_EQ(Press({100, 150}, Qt::LeftButton, Qt::NoButton), 0);
    EXPECT_EQ(Move({280, 150}, Qt::LeftButton), 1);
    EXPECT_EQ(bench().ObjectX, 280);
    EXPECT_EQ(Move({310, 150}, Qt::LeftButton), 0);  // past the lens at 300
    EXPECT_EQ(bench().ObjectX, 280);
    EXPECT_EQ(Move({298, 150}, Qt::LeftButton), 1);
    EXPECT_EQ(bench().ObjectX, 298);
    EXPECT_EQ(Release({298, 150}, Qt::LeftButton, Qt::NoButton), 0);
}

// The pixel under the pointer, the one it points at, as on the page; whole
// positions stay as they are.
TEST_F(BenchViewMouse, PositionsReachTheHandlersAsThePixelUnderThePointer)
{
    const struct {
        double x;
        double objectX;
    } moves[] = {{150, 150}, {150.4, 150}, {160.6, 160}, {159.99, 159}, {0.5, 0}, {-0.5, -1}};
    Press({100, 150}, Qt::LeftButton, Qt::NoButton);
    for (const auto& m : moves) {
        SCOPED_TRACE(m.x);
        EXPECT_EQ(Move({m.x, 150.7}, Qt::LeftButton), 1);
        EXPECT_EQ(bench().ObjectX, m.objectX);
    }
    Release({0, 150}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Move({300.9, 240.9}, Qt::NoButton), 1);
    EXPECT_EQ(bench().HintX, 310);
    EXPECT_EQ(bench().HintY, 250);
}

TEST_F(BenchViewMouse, SecondButtonAddsAFlagAndTheFirstReleaseEndsEveryDrag)
{
    Press({100, 150}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(Move({150, 150}, Qt::LeftButton), 1);

    EXPECT_EQ(Press({150, 125}, Qt::RightButton, Qt::LeftButton), 0);  // on the tip
    EXPECT_EQ(bench().DragObject, 1);
    EXPECT_EQ(bench().DragHeight, 1);
    EXPECT_EQ(Cursor(), Qt::SizeVerCursor);

    EXPECT_EQ(Move({200, 100}, Qt::LeftButton | Qt::RightButton), 1);
    EXPECT_EQ(bench().ObjectHeight, 75);
    EXPECT_EQ(bench().ObjectX, 150);

    EXPECT_EQ(Release({200, 100}, Qt::RightButton, Qt::LeftButton), 0);
    EXPECT_EQ(bench().DragObject, 0);
    EXPECT_EQ(bench().DragHeight, 0);
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);

    // Left still held: the pointer now hovers.
    EXPECT_EQ(Move({150, 150}, Qt::LeftButton), 1);
    EXPECT_EQ(bench().ObjectX, 150);
    EXPECT_EQ(bench().ObjectHeight, 75);
    EXPECT_EQ(Cursor(), Qt::SizeHorCursor);
}

TEST_F(BenchViewMouse, DragAcceptsPositionsLeftOfAndAboveTheWindow)
{
    Press({250, 175}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Move({-30, -40}, Qt::LeftButton), 1);
    EXPECT_EQ(bench().AxisY, -40);
    Release({-30, -40}, Qt::LeftButton, Qt::NoButton);

    Press({100, 150}, Qt::MiddleButton, Qt::NoButton, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Move({-75, 20}, Qt::MiddleButton), 1);
    EXPECT_EQ(bench().ObjectX, -75);
}

// A release that never comes (the focus or the grab taken by a popup or
// another window, a touch sequence cancelled) ends the drag as a release
// does: the handle stops where it was, the pointer hovers again, the scene is
// told, and the keys move the handles again.
TEST_F(BenchViewMouse, ADragEndsWhenItsReleaseCanNoLongerCome)
{
    const struct {
        const char* what;
        std::function<void(Form1&)> end;
    } cases[] = {
        {"the focus gone to a popup",
         [](Form1& f) {
             QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
             QApplication::sendEvent(&f.benchView(), &out);
         }},
        {"the mouse grab lost",
         [](Form1& f) {
             QEvent ungrab(QEvent::UngrabMouse);
             QApplication::sendEvent(&f.benchView(), &ungrab);
         }},
        {"the window deactivated",
         [](Form1& f) {
             QEvent deactivate(QEvent::WindowDeactivate);
             QApplication::sendEvent(&f, &deactivate);
         }},
        {"the touch sequence cancelled",
         [](Form1& f) {
             static QPointingDevice* screen =
                 QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
             QTouchEvent cancel(QEvent::TouchCancel, screen);
             QApplication::sendEvent(&f.benchView(), &cancel);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = form;
        f.Open({100, 50, 300, 100, 175, {false, true}, {}, {}});
        QSignalSpy told(&f.benchView(), &BenchView::SceneChanged);
        Press({300, 250}, Qt::LeftButton, Qt::NoButton);
        Move({350, 250}, Qt::LeftButton);
        ASSERT_EQ(bench().LensX, 350);
        c.end(f);
        QCoreApplication::processEvents();
        EXPECT_EQ(bench().DragLens, 0);
        EXPECT_EQ(Cursor(), Qt::ArrowCursor);
        EXPECT_EQ(told.count(), 1);
        Move({400, 250}, Qt::LeftButton);
        EXPECT_EQ(bench().LensX, 350);
        f.benchView().StepHandle(Handle::Lens, SliderKey::Right);
        EXPECT_EQ(bench().LensX, 351);
        Release({400, 250}, Qt::LeftButton, Qt::NoButton);
    }
}

}  // namespace
}  // namespace optica
