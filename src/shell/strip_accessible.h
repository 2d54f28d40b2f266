#pragma once

#include <QString>

#include "shell/bench_part_accessible.h"

namespace optica {

class BenchView;

// The strip of numbers below the bench, while "Mesures" shows it, as a screen
// reader sees it: a text, the strip's lines as they are drawn, read when asked for.
class StripAccessible final : public BenchPartAccessible {
public:
    explicit StripAccessible(BenchView& view);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;

private:
    const BenchView* view() const;
};

}  // namespace optica
