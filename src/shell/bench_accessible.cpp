/*
 * Presents the bench to screen readers as one object whose children have no widgets. The
 * constructor registers the handles and the strip in Qt's accessibility cache and keeps only their
 * ids; the destructor deletes them through those ids. Which of them count as children is worked
 * out from the view's options at each call, so a toggle needs no bookkeeping here.
 */
#include "shell/bench_accessible.h"

#include <cstddef>

#include "shell/bench_view.h"
#include "shell/handle_accessible.h"
#include "shell/notice_accessible.h"
#include "shell/strip_accessible.h"

namespace optica {

namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Qt may also ask with the name of a base class, for which the cast succeeds too; only the
    // view's own class name is answered.
    if (auto* view = qobject_cast<BenchView*>(object);
        view != nullptr && className == QLatin1String(BenchView::staticMetaObject.className())) {
        return new BenchAccessible(*view);
    }
    return nullptr;
}

}  // namespace

BenchAccessible::BenchAccessible(BenchView& view) : QAccessibleWidget(&view, QAccessible::Graphic)
{
    // The marker is registered even while it is no child, so its id stays the same when the option
    // is toggled.
    for (std::size_t i = 0; i < HandleOrderWithMarker.size(); ++i) {
        handles_[i] = QAccessible::registerAccessibleInterface(
            new HandleAccessible(view, HandleOrderWithMarker[i]));
    }
    strip_ = QAccessible::registerAccessibleInterface(new StripAccessible(view));
}

BenchAccessible::~BenchAccessible()
{
    for (const QAccessible::Id id : handles_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    QAccessible::deleteAccessibleInterface(strip_);
    if (notice_ != 0) {
        QAccessible::deleteAccessibleInterface(notice_);
    }
}

void BenchAccessible::Notify(const QString& text)
{
    // The earlier notice goes first, so there is at most one among the children.
    if (notice_ != 0) {
        QAccessible::deleteAccessibleInterface(notice_);
    }
    auto* notice = new NoticeAccessible(view(), text);
    notice_ = QAccessible::registerAccessibleInterface(notice);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void BenchAccessible::Install()
{
    QAccessible::installFactory(Factory);
}

BenchView& BenchAccessible::view()
{
    return *static_cast<BenchView*>(widget());
}

const BenchView& BenchAccessible::view() const
{
    return *static_cast<const BenchView*>(widget());
}

QAccessible::State BenchAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // With a handle focused, the focus is the handle's, not the picture's.
    if (view().FocusedHandle()) {
        s.focused = false;
    }
    return s;
}

QString BenchAccessible::text(QAccessible::Text t) const
{
    // The whole scene, read when asked for; what changed is announced.
    return t == QAccessible::Description ? view().Description() : QAccessibleWidget::text(t);
}

int BenchAccessible::HandleCount() const
{
    return static_cast<int>(view().Handles().size());
}

bool BenchAccessible::HasStrip() const
{
    return view().services().IsChecked(MenuOption::Mesures);
}

int BenchAccessible::childCount() const
{
    return HandleCount() + (HasStrip() ? 1 : 0) + (notice_ != 0 ? 1 : 0);
}

QAccessibleInterface* BenchAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (index < HandleCount()) {
        return QAccessible::accessibleInterface(handles_[static_cast<std::size_t>(index)]);
    }
    // With five handles, the strip is child 5 and the notice 6; with the strip hidden, the notice
    // moves up to 5. The range check above ensures that notice_ is set when it is chosen.
    return QAccessible::accessibleInterface(index == HandleCount() && HasStrip() ? strip_
                                                                                 : notice_);
}

int BenchAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Comparing pointers works because child() looks up the same cached objects each time.
    for (int i = 0; i < childCount(); ++i) {
        if (this->child(i) == child) {
            return i;
        }
    }
    return -1;
}

QAccessibleInterface* BenchAccessible::focusChild() const
{
    const std::optional<Handle> h = view().FocusedHandle();
    if (!h) {
        return nullptr;
    }
    // Handles come first among the children, so a place in Handles() is also a child index.
    const std::optional<int> place = view().PlaceOf(*h);
    return place ? child(*place) : nullptr;
}

}  // namespace optica
