/*
 * Drives the bench view by keyboard: Tab walks the focus through the handles, the arrow, Page,
 * Home and End keys move the focused one, and a coloured mark shows where the focus is. The
 * fixture waits until the window is active, and its helpers send input to the view and then run
 * the pending events, so the checks see the finished state. Moved values are read from the form's
 * bench state; the mark is looked for in a grabbed picture.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <optional>
#include <string>

#include "interaction/handle_label.h"
#include "interaction/pointer_handling.h"
#include "mouse_events.h"
#include "shell/bench_view.h"
#include "shell/form1.h"
#include "shown_bench.h"

namespace optica {
namespace {

class BenchViewKeys : public test::ShownBench {
protected:
    // The base set-up comes first, since the wait below needs its window. A failed ASSERT here
    // keeps the test body from running, so no test sends keys to an inactive window.
    void SetUp() override
    {
        ShownBench::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        ASSERT_TRUE(view().hasFocus());  // the window's only widget that takes it
    }

    BenchView& view() { return form.benchView(); }

    // Pending events are run before returning, so a repaint the key asked for is already counted
    // when the caller looks.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(&view(), key, mods);
        QCoreApplication::processEvents();
    }

    // A release reports the buttons still held afterwards, hence LeftButton in the press and
    // NoButton in the release.
    void Click(QPointF pos)
    {
        test::SendMouse(view(), QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        test::SendMouse(view(), QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
    }

    // One fixed, opaque format lets whole pictures compare with == and single pixels compare with
    // qRgb values.
    QImage Picture() { return view().grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The pixels of the focus mark's colour; the scene has none of it.
    static int MarkPixels(const QImage& image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Only exact matches count; a pixel blended with its background does not.
                n += int{image.pixel(x, y) == qRgb(0xc8, 0x00, 0x6e)};
            }
        }
        return n;
    }
};

std::string NameOf(std::optional<Handle> h)
{
    return h ? std::string(HandleName(*h)) : "the bench as a whole";
}

TEST_F(BenchViewKeys, TabGoesThroughTheBenchAndItsHandlesAndRoundAgain)
{
    EXPECT_EQ(view().FocusedHandle(), std::nullopt);
    // Five handles, then no handle, then the object again: the seventh Tab shows that the order is
    // a ring.
    const std::optional<Handle> forward[] = {Handle::Object, Handle::Tip,  Handle::Lens,
                                             Handle::Focus,  Handle::Axis, std::nullopt,
                                             Handle::Object};
    for (const std::optional<Handle> h : forward) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(NameOf(view().FocusedHandle()), NameOf(h));
        EXPECT_TRUE(view().hasFocus());
    }
    // Starts at the object, where the last Tab ended, so the first step back gives the bench as a
    // whole.
    const std::optional<Handle> back[] = {std::nullopt, Handle::Axis, Handle::Focus};
    for (const std::optional<Handle> h : back) {
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(NameOf(view().FocusedHandle()), NameOf(h));
    }
}

TEST_F(BenchViewKeys, KeysMoveTheFocusedHandleWithinTheDragRules)
{
    // From object 100, lens 300, height 50 and axis 175, an arrow moves 1, with Shift 10, and a
    // Page key 50. Up lowers y, so the axis goes to 174, while the height, measured upwards from
    // the axis, grows to 51.
    const struct {
        Handle handle;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        double BenchState::* field;
        double want;
    } cases[] = {
        {Handle::Object, Qt::Key_Right, Qt::NoModifier, &BenchState::ObjectX, 101},
        {Handle::Object, Qt::Key_Left, Qt::ShiftModifier, &BenchState::ObjectX, 90},
        {Handle::Object, Qt::Key_Up, Qt::NoModifier, &BenchState::ObjectX, 100},  // across
        {Handle::Object, Qt::Key_Right, Qt::ControlModifier, &BenchState::ObjectX, 100},
        {Handle::Object, Qt::Key_PageUp, Qt::NoModifier, &BenchState::ObjectX, 150},
        {Handle::Object, Qt::Key_End, Qt::NoModifier, &BenchState::ObjectX, 298},
        {Handle::Object, Qt::Key_Home, Qt::NoModifier, &BenchState::ObjectX, 100},  // no limit
        {Handle::Tip, Qt::Key_Up, Qt::NoModifier, &BenchState::ObjectHeight, 51},
        {Handle::Tip, Qt::Key_Down, Qt::ShiftModifier, &BenchState::ObjectHeight, 40},
        {Handle::Lens, Qt::Key_Home, Qt::NoModifier, &BenchState::LensX, 102},
        {Handle::Lens, Qt::Key_PageDown, Qt::NoModifier, &BenchState::LensX, 250},
        {Handle::Focus, Qt::Key_Home, Qt::NoModifier, &BenchState::FocalLength, 1},
        {Handle::Axis, Qt::Key_Up, Qt::NoModifier, &BenchState::AxisY, 174},
        {Handle::Axis, Qt::Key_PageDown, Qt::NoModifier, &BenchState::AxisY, 225},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(HandleName(c.handle)) + " key " + std::to_string(c.key));
        // Without this reset the moves would add up from case to case and the wanted values would
        // not hold.
        InitBench(form.bench());
        view().FocusHandle(c.handle);
        const int paintsBefore = paints.count;
        Key(c.key, c.mods);
        EXPECT_EQ(form.bench().*c.field, c.want);
        EXPECT_FALSE(Dragging(form.bench()));
        // With Ctrl only the unchanged value is checked; whether the view repaints is left open.
        if (c.mods != Qt::ControlModifier) {
            EXPECT_GT(paints.count, paintsBefore);  // moved, or at least marked
        }
    }
}

TEST_F(BenchViewKeys, TheMarkComesWithTheKeysAndGoesWithTheMouseAndTheMenu)
{
    const QImage atStart = Picture();
    EXPECT_EQ(MarkPixels(atStart), 0);  // the window opens with the bench focused

    // Tab from the bench as a whole to the object: a frame around its box
    // (88 to 111 across); Shift+Tab back: a frame around the whole bench.
    const QRgb mark = qRgb(0xc8, 0x00, 0x6e);
    Key(Qt::Key_Tab);
    const QImage onObject = Picture();
    EXPECT_EQ(onObject.pixel(89, 150), mark);
    EXPECT_EQ(onObject.pixel(109, 150), mark);
    EXPECT_NE(onObject.pixel(100, 150), mark);  // the object's line, inside
    EXPECT_NE(onObject.pixel(1, 1), mark);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Picture().pixel(1, 1), mark);
    Key(Qt::Key_Tab);

    // A click on empty space: the picture is the mouse's alone again.
    Click({500, 300});
    EXPECT_EQ(Picture(), atStart);
    EXPECT_EQ(view().FocusedHandle(), Handle::Object);  // the focus stays

    // An arrow brings it back; the menu takes it away.
    Key(Qt::Key_Right);
    // The arrow has also moved the object to 101, so the picture cannot be compared with atStart;
    // the mark's pixels are counted instead.
    EXPECT_GT(MarkPixels(Picture()), 0);
    form.mnuTrama().trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(MarkPixels(Picture()), 0);

    // A click gives the focus, without a mark.
    view().clearFocus();
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    EXPECT_TRUE(view().hasFocus());
    EXPECT_EQ(MarkPixels(Picture()), 0);
}

}  // namespace
}  // namespace optica
