#pragma once

#include <QImage>
#include <QPoint>

namespace optica::e2e {

// Where a picture lies in a larger one: the top-left corner of the place that
// matches it best and how many of its pixels differ there (0: found exactly).
struct Placement {
    QPoint at{-1, -1};
    long differing = -1;
};

// Looks for `needle` in `haystack`, both Format_RGB32. An exact match is
// found at any place; otherwise the answer is the place where most of the
// needle's drawn (non-background) pixels agree, for the failure report.
Placement Locate(const QImage& haystack, const QImage& needle);

}  // namespace optica::e2e
