#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <array>

#include "interaction/key_step.h"

namespace optica {

class BenchView;

// The bench as a screen reader sees it: a picture named "Banc òptic", the
// whole scene in words as its description (the bench's, with no change event:
// what changed is announced), and the handles as its children, in the order
// Tab visits them (the marker after the five while "Predicció" is on); after
// them, the strip of numbers while it shows, and the last notice (see Notify).
class BenchAccessible final : public QAccessibleWidget {
public:
    explicit BenchAccessible(BenchView& view);
    ~BenchAccessible() override;
    BenchAccessible(const BenchAccessible&) = delete;
    BenchAccessible& operator=(const BenchAccessible&) = delete;

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    // Speaks the text as a notice: a new notification child, shown. For a Qt
    // without announcements.
    void Notify(const QString& text);

    // Lets Qt make this interface for every BenchView; call once.
    static void Install();

private:
    // The handles among the children: the first ones.
    int HandleCount() const;
    // Whether the strip is a child, after the handles.
    bool HasStrip() const;
    BenchView& view();
    const BenchView& view() const;

    // The handles' interfaces, made with the bench's and kept in Qt's cache
    // under these ids, so that a screen reader finds the same object again.
    std::array<QAccessible::Id, HandleOrderWithMarker.size()> handles_{};
    QAccessible::Id strip_ = 0;
    QAccessible::Id notice_ = 0;  // none yet
};

}  // namespace optica
