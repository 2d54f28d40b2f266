/*
 * Answers a screen reader's questions about the strip by asking the bench view afresh each time.
 * Without a view, the text and the rectangle come back empty and the state says invalid.
 */
#include "shell/strip_accessible.h"

#include "bench/client_area.h"
#include "shell/bench_view.h"

namespace optica {

StripAccessible::StripAccessible(BenchView& view) : BenchPartAccessible(view) {}

const BenchView* StripAccessible::view() const
{
    return static_cast<const BenchView*>(bench());
}

QString StripAccessible::text(QAccessible::Text t) const
{
    const BenchView* v = view();
    return v != nullptr && t == QAccessible::Name ? v->StripText() : QString();
}

QRect StripAccessible::rect() const
{
    const BenchView* v = view();
    if (v == nullptr) {
        return {};
    }
    const QPoint top = v->FromClient({0, ClientHeight}).toPoint();
    const QPoint bottom = v->FromClient({ClientWidth, ClientHeight + StripHeight}).toPoint();
    // QRect counts its bottom-right corner as inside, so one pixel comes off: from 0 to 100, the
    // last column is 99 and the width 100.
    return {v->mapToGlobal(top), v->mapToGlobal(bottom) - QPoint(1, 1)};
}

QAccessible::State StripAccessible::state() const
{
    QAccessible::State s;
    const BenchView* v = view();
    s.invalid = v == nullptr;
    s.readOnly = true;
    s.invisible = v == nullptr || !v->isVisible();
    return s;
}

}  // namespace optica
