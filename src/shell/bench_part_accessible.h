#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace optica {

// A part of the bench that a screen reader sees as an object of its own but
// that has no widget: a child of the bench's accessible, with no children.
class BenchPartAccessible : public QAccessibleInterface {
public:
    explicit BenchPartAccessible(QWidget& bench) : bench_(&bench) {}

    bool isValid() const override { return !bench_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // Null once the bench is gone.
    QWidget* bench() const { return bench_.data(); }

private:
    QPointer<QWidget> bench_;
};

}  // namespace optica
