/*
 * Answers a screen reader's questions about one handle of the bench and carries out its requests.
 * The object keeps only which handle it stands for: values, range, place and focus are read from
 * the view at each call, so there is no copy to keep in step. Changes go back through the view's
 * SetHandleValue, StepHandle and FocusHandle. A screen reader may still hold this object after the
 * bench is gone, so each method that needs the view checks it for null first.
 */
#include "shell/handle_accessible.h"

#include "interaction/exercise_handles.h"
#include "interaction/handle_label.h"
#include "interaction/handle_slider.h"
#include "shell/bench_view.h"

namespace optica {

HandleAccessible::HandleAccessible(BenchView& view, Handle handle)
    : BenchPartAccessible(view), handle_(handle)
{
}

BenchView* HandleAccessible::view() const
{
    // The unchecked downcast holds because the constructor hands the base a BenchView; a null
    // pointer stays null through it.
    return static_cast<BenchView*>(bench());
}

QString HandleAccessible::text(QAccessible::Text t) const
{
    const BenchView* v = view();
    if (v == nullptr) {
        return {};
    }
    switch (t) {
    case QAccessible::Name: return QString::fromUtf8(HandleName(handle_));
    case QAccessible::Value:
        // The value's text depends on the Mesures check mark as well as on the state, so it can
        // change while the handle stays still.
        return QString::fromStdString(HandleValue(v->state(), v->exercise(), handle_,
                                                  v->services().IsChecked(MenuOption::Mesures)));
    default: return {};
    }
}

QRect HandleAccessible::rect() const
{
    const BenchView* v = view();
    if (v == nullptr) {
        return {};
    }
    const QRect box = v->HandleRect(handle_);
    // Accessibility rectangles are in screen coordinates, so the corner is mapped from the view's
    // own; the size is passed on as it is.
    return {v->mapToGlobal(box.topLeft()), box.size()};
}

QAccessible::State HandleAccessible::state() const
{
    QAccessible::State s;
    const BenchView* v = view();
    if (v == nullptr) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    s.focused = v->HasFocusOn(handle_);
    // A handle that the exercise fixes can still take the focus and be read out.
    s.readOnly = IsReadOnly(v->exercise().fixed, handle_);
    s.invisible = !v->isVisible();
    return s;
}

void* HandleAccessible::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
    // Each interface is a separate base at its own address. The cast must come before the
    // conversion to void*, or the caller would use the wrong base's virtual table.
    case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
    case QAccessible::ActionInterface: return static_cast<QAccessibleActionInterface*>(this);
    default: return nullptr;
    }
}

QVariant HandleAccessible::currentValue() const
{
    const BenchView* v = view();
    return v != nullptr ? SliderValue(v->state(), handle_) : 0.0;
}

void HandleAccessible::setCurrentValue(const QVariant& value)
{
    BenchView* v = view();
    bool ok = false;
    const double to = value.toDouble(&ok);
    // A value that is no number converts to 0 with `ok` false; without this test it would send the
    // handle to 0.
    if (v != nullptr && ok) {
        v->SetHandleValue(handle_, to);
    }
}

QVariant HandleAccessible::maximumValue() const
{
    const BenchView* v = view();
    return v != nullptr ? BoundsOf(v->state(), v->exercise().fixed, handle_).max : 0.0;
}

QVariant HandleAccessible::minimumValue() const
{
    const BenchView* v = view();
    return v != nullptr ? BoundsOf(v->state(), v->exercise().fixed, handle_).min : 0.0;
}

QVariant HandleAccessible::minimumStepSize() const
{
    return ArrowStep;
}

QStringList HandleAccessible::actionNames() const
{
    return {increaseAction(), decreaseAction(), setFocusAction()};
}

void HandleAccessible::doAction(const QString& actionName)
{
    BenchView* v = view();
    if (v == nullptr) {
        return;
    }
    if (actionName == setFocusAction()) {
        v->FocusHandle(handle_);
        return;
    }
    // An increase raises the value as Right or Up does, a decrease lowers it.
    const bool vertical = OrientationOf(handle_) == Orientation::Vertical;
    // Stays empty for an action name not listed in actionNames, and the request is then ignored.
    std::optional<SliderKey> key;
    if (actionName == increaseAction()) {
        key = vertical ? SliderKey::Up : SliderKey::Right;
    } else if (actionName == decreaseAction()) {
        key = vertical ? SliderKey::Down : SliderKey::Left;
    }
    if (key) {
        v->StepHandle(handle_, *key);
    }
}

QStringList HandleAccessible::keyBindingsForAction(const QString& actionName) const
{
    // Must name the same keys that doAction steps with: Up and Down for a vertical handle, Right
    // and Left otherwise.
    const bool vertical = OrientationOf(handle_) == Orientation::Vertical;
    if (actionName == increaseAction()) {
        return {vertical ? QStringLiteral("Up") : QStringLiteral("Right")};
    }
    if (actionName == decreaseAction()) {
        return {vertical ? QStringLiteral("Down") : QStringLiteral("Left")};
    }
    return {};
}

}  // namespace optica
