/*
 * Answers a screen reader's queries about one notice: its name is the text fixed at construction,
 * while its place and validity follow the bench widget, so both checks allow for a bench already
 * gone.
 */
#include "shell/notice_accessible.h"

#include <utility>

namespace optica {

NoticeAccessible::NoticeAccessible(QWidget& bench, QString text)
    : BenchPartAccessible(bench), text_(std::move(text))
{
}

QString NoticeAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? text_ : QString();
}

QRect NoticeAccessible::rect() const
{
    const QWidget* b = bench();
    return b != nullptr ? QRect(b->mapToGlobal(QPoint(0, 0)), b->size()) : QRect();
}

QAccessible::State NoticeAccessible::state() const
{
    QAccessible::State s;
    s.invalid = bench() == nullptr;
    s.readOnly = true;
    return s;
}

}  // namespace optica
