/*
 * Reaches the bench's window and accessible parent through the guarded pointer, giving null once
 * the bench is destroyed.
 */
#include "shell/bench_part_accessible.h"

#include <QWindow>

namespace optica {

QWindow* BenchPartAccessible::window() const
{
    return bench_ ? bench_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* BenchPartAccessible::parent() const
{
    return bench_ ? QAccessible::queryAccessibleInterface(bench_.data()) : nullptr;
}

}  // namespace optica
