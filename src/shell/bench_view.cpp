#include "shell/bench_view.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <cstddef>

#include "bench/client_area.h"
#include "drawing/draw_bench.h"
#include "drawing/window_frame.h"
#include "interaction/handle_box.h"
#include "interaction/handle_slider.h"
#include "interaction/pointer_handling.h"
#include "interaction/pointer_input.h"
#include "shell/bench_accessible.h"
#include "shell/pointer_kind_of.h"

namespace optica {

namespace {

std::optional<SliderKey> SliderKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left: return SliderKey::Left;
    case Qt::Key_Right: return SliderKey::Right;
    case Qt::Key_Up: return SliderKey::Up;
    case Qt::Key_Down: return SliderKey::Down;
    case Qt::Key_PageUp: return SliderKey::PageUp;
    case Qt::Key_PageDown: return SliderKey::PageDown;
    case Qt::Key_Home: return SliderKey::Home;
    case Qt::Key_End: return SliderKey::End;
    default: return std::nullopt;
    }
}

// The focus mark, as a Qt colour.
const QColor kMarkColour(FocusMarkColour.r, FocusMarkColour.g, FocusMarkColour.b);

QAccessibleInterface* HandleInterface(BenchView& view, int index)
{
    QAccessibleInterface* bench = QAccessible::queryAccessibleInterface(&view);
    return bench == nullptr ? nullptr : bench->child(index);
}

}  // namespace

BenchView::BenchView(BenchState& state, QAction& trama, QAction& feixos, QWidget* parent)
    : QWidget(parent), state_(state), services_(*this, trama, feixos)
{
    // Once, before a screen reader first asks for a bench.
    [[maybe_unused]] static const bool accessible = [] {
        BenchAccessible::Install();
        return true;
    }();
    setMouseTracking(true);
    // Touches come as the mouse events Qt makes of them (the bench ignores the
    // touch events themselves), but only a widget that takes touch events is
    // told when a touch sequence is cancelled.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // The right button drags like the others; no context menu may take it over.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Every paint covers the whole widget, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(QtWindowServices::WindowFont());
    // Tab and a click give it the keyboard focus, for its handles' keys and
    // for screen readers, which speak what the focused object says.
    setFocusPolicy(Qt::StrongFocus);
    // What a screen reader says of the bench, which is drawn and has no text of
    // its own: its name, and the scene in words as its description.
    setAccessibleName(QStringLiteral("Banc òptic"));
    // A checkable action flips its mark before it reports the toggle, and the
    // menu repaints the bench afterwards: a menu's picture has no mark. Only
    // the user's toggle is told: a mark set by opening a scene is no change.
    for (QAction* option : {&trama, &feixos}) {
        connect(option, &QAction::toggled, this, [this] { markShown_ = false; });
        connect(option, &QAction::triggered, this, &BenchView::TellScene);
    }
}

bool BenchView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchCancel:
    case QEvent::UngrabMouse:
    case QEvent::WindowDeactivate: EndDrag(); break;
    default: break;
    }
    const bool handled = QWidget::event(event);
    // Shown, or a drag ended: the words catch up with the picture.
    if (event->type() == QEvent::Show || event->type() == QEvent::MouseButtonRelease) {
        TellScene();
    }
    return handled;
}

void BenchView::TellScene()
{
    const SceneNews news = teller_.Tell(state_, services_);
    if (news.wholeChanged) {
        description_ = QString::fromStdString(news.whole);
    }
    if (!news.change.empty()) {
        const QString change = QString::fromStdString(news.change);
        Announce(change);
        emit SceneChanged(change);
    }
}

void BenchView::Announce(const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, text);
    QAccessible::updateAccessibility(&event);
#else
    // Before Qt 6.8 there are no announcements, and a description's change
    // reaches the screen readers without its text: a notification it is.
    if (auto* bench = dynamic_cast<BenchAccessible*>(QAccessible::queryAccessibleInterface(this))) {
        bench->Notify(text);
    }
#endif
}

std::optional<Handle> BenchView::FocusedHandle() const
{
    if (!hasFocus() || place_ == kWholeBench) {
        return std::nullopt;
    }
    return HandleOrder[static_cast<std::size_t>(place_)];
}

bool BenchView::HasFocusOn(Handle h) const
{
    return FocusedHandle() == h;
}

QRect BenchView::HandleRect(Handle h) const
{
    const Box b = BoxOf(state_, h, width(), height());
    return QRectF(b.x, b.y, b.width, b.height).toAlignedRect();
}

QSize BenchView::sizeHint() const
{
    return ClientSize();
}

void BenchView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    services_.BeginPaint(painter);
    DrawBench(state_, services_);
    services_.EndPaint();
    if (markShown_ && hasFocus()) {
        PaintMark(painter);
    }
}

void BenchView::PaintMark(QPainter& painter) const
{
    const QRect box =
        place_ == kWholeBench ? rect() : HandleRect(HandleOrder[static_cast<std::size_t>(place_)]);
    const int w = FocusMarkWidth;
    painter.fillRect(QRect(box.left(), box.top(), box.width(), w), kMarkColour);
    painter.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w), kMarkColour);
    painter.fillRect(QRect(box.left(), box.top(), w, box.height()), kMarkColour);
    painter.fillRect(QRect(box.right() - w + 1, box.top(), w, box.height()), kMarkColour);
}

void BenchView::ShowMark(bool shown)
{
    if (markShown_ != shown) {
        markShown_ = shown;
        update();
    }
}

void BenchView::mousePressEvent(QMouseEvent* event)
{
    // Whatever the mouse does is drawn as the mouse alone draws it.
    ShowMark(false);
    const QPointF p = event->position();
    PointerDown(state_, services_, PointerKindOf(*event), p.x(), p.y());
}

void BenchView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    if (PointerMove(state_, services_, PointerKindOf(*event), p.x(), p.y())) {
        markShown_ = false;
        // Synchronous, so the new scene is on screen before the next event.
        repaint();
    } else {
        ShowMark(false);
    }
}

void BenchView::mouseReleaseEvent(QMouseEvent*)
{
    PointerUp(state_, services_);
}

void BenchView::EndDrag()
{
    if (Dragging(state_)) {
        PointerUp(state_, services_);
        TellScene();
    }
}

void BenchView::keyPressEvent(QKeyEvent* event)
{
    const std::optional<Handle> h = FocusedHandle();
    const std::optional<SliderKey> key = SliderKeyOf(event->key());
    const Qt::KeyboardModifiers others =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (!h || !key || others != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const std::optional<double> step =
        StepForKey(state_, *h, *key, event->modifiers().testFlag(Qt::ShiftModifier));
    if (!step) {
        // Not a key of this handle; the mark shows which one has the focus.
        ShowMark(true);
        QWidget::keyPressEvent(event);
        return;
    }
    markShown_ = true;
    if (!Step(*h, *step)) {
        update();  // refused: nothing moved, but the mark shows
    }
    // The scene is told once the key is let go, after a held key's repeats.
    stepping_ = true;
    event->accept();
}

void BenchView::keyReleaseEvent(QKeyEvent* event)
{
    if (stepping_ && !event->isAutoRepeat()) {
        stepping_ = false;
        TellScene();
    }
    QWidget::keyReleaseEvent(event);
}

bool BenchView::Step(Handle h, double step)
{
    std::array<double, HandleOrder.size()> before{};
    for (std::size_t i = 0; i < HandleOrder.size(); ++i) {
        before[i] = SliderValue(state_, HandleOrder[i]);
    }
    if (!KeyStep(state_, services_, h, step)) {
        return false;
    }
    repaint();
    for (std::size_t i = 0; i < HandleOrder.size(); ++i) {
        const double now = SliderValue(state_, HandleOrder[i]);
        QAccessibleInterface* handle = HandleInterface(*this, static_cast<int>(i));
        if (now != before[i] && handle != nullptr) {
            QAccessibleValueChangeEvent event(handle, now);
            QAccessible::updateAccessibility(&event);
        }
    }
    return true;
}

void BenchView::StepHandle(Handle h, double step)
{
    if (Step(h, step)) {
        TellScene();
    }
}

void BenchView::FocusHandle(Handle h)
{
    setFocus(Qt::OtherFocusReason);
    Place(static_cast<int>(OrderOf(h)), false);
}

void BenchView::SceneOpened()
{
    teller_.Forget();
    TellScene();
    update();
}

void BenchView::Place(int place, bool mark)
{
    const bool moved = place != place_;
    place_ = place;
    if (mark != markShown_ || (mark && moved)) {
        markShown_ = mark;
        update();
    }
    TellFocus();
}

void BenchView::TellFocus()
{
    if (!hasFocus()) {
        return;
    }
    QAccessibleInterface* focused = place_ == kWholeBench
                                        ? QAccessible::queryAccessibleInterface(this)
                                        : HandleInterface(*this, place_);
    if (focused != nullptr) {
        QAccessibleEvent event(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void BenchView::focusInEvent(QFocusEvent* event)
{
    // No repaint of its own: the picture changes only with the mark.
    switch (event->reason()) {
    case Qt::TabFocusReason:
        place_ = kWholeBench;
        ShowMark(true);
        break;
    case Qt::BacktabFocusReason:
        place_ = static_cast<int>(HandleOrder.size()) - 1;
        ShowMark(true);
        break;
    case Qt::MouseFocusReason: place_ = kWholeBench; break;
    default: break;  // back from a menu or another window: where it was
    }
    if (event->reason() == Qt::PopupFocusReason) {
        // Back from a menu, Qt tells nothing: now, before the menu's choice
        // takes effect and its change is told.
        TellFocus();
    } else {
        // After Qt's own focus event for the widget, sent once this returns.
        QMetaObject::invokeMethod(this, &BenchView::TellFocus, Qt::QueuedConnection);
    }
}

void BenchView::focusOutEvent(QFocusEvent*)
{
    EndDrag();
    ShowMark(false);
    if (stepping_) {
        // The key's release may never come here.
        stepping_ = false;
        TellScene();
    }
}

bool BenchView::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab go through the bench as a whole and its handles, in
    // HandleOrder, before they leave it.
    const int to = place_ + (next ? 1 : -1);
    if (hasFocus() && to >= kWholeBench && to < static_cast<int>(HandleOrder.size())) {
        Place(to, true);
        return true;
    }
    const bool moved = QWidget::focusNextPrevChild(next);
    if (hasFocus()) {
        // Nothing else in the window takes the focus: round again.
        Place(next ? kWholeBench : static_cast<int>(HandleOrder.size()) - 1, true);
    }
    return moved;
}

}  // namespace optica
