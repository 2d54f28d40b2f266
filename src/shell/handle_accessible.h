#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>

#include "interaction/key_step.h"
#include "shell/bench_part_accessible.h"

namespace optica {

class BenchView;

// One handle of the bench as a screen reader sees it: a slider with the
// handle's name, its value and its range, which steps through the same drag as
// a key when a screen reader sets the value or asks to increase or decrease it.
class HandleAccessible final : public BenchPartAccessible,
                               public QAccessibleValueInterface,
                               public QAccessibleActionInterface {
public:
    HandleAccessible(BenchView& view, Handle handle);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Slider; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    // Null once the bench is gone.
    BenchView* view() const;

    Handle handle_;
};

}  // namespace optica
