#pragma once

#include <QString>

#include "shell/bench_part_accessible.h"

namespace optica {

// One spoken notice of the bench, for a Qt without announcements (before 6.8):
// a notification whose showing screen readers speak wherever the focus is.
// Each notice is a new object, so that no reader's cache holds an old text.
class NoticeAccessible final : public BenchPartAccessible {
public:
    NoticeAccessible(QWidget& bench, QString text);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    QString text_;
};

}  // namespace optica
