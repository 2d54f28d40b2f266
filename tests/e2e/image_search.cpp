/*
 * Finds a small picture in a larger one by trying each place, row by row. A few hundred anchor
 * pixels are compared first, and the full pixel count is made only where they promise a match,
 * which keeps the search affordable.
 */
#include "image_search.h"

#include <vector>

namespace optica::e2e {

namespace {

QRgb At(const QImage& image, int x, int y)
{
    // The cast needs four bytes per pixel, and x and y are not checked. Forcing the top byte to
    // 0xff leaves only the colour to compare.
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] | 0xff000000U;
}

long Differing(const QImage& haystack, const QImage& needle, QPoint at)
{
    long n = 0;
    for (int y = 0; y < needle.height(); ++y) {
        for (int x = 0; x < needle.width(); ++x) {
            n += long{At(haystack, at.x() + x, at.y() + y) != At(needle, x, y)};
        }
    }
    return n;
}

// Drawn pixels of the needle, spread over it: the background alone would match
// any empty stretch of the screen.
std::vector<QPoint> Anchors(const QImage& needle)
{
    // The top-left pixel is taken as the background colour.
    const QRgb background = At(needle, 0, 0);
    std::vector<QPoint> drawn;
    for (int y = 0; y < needle.height(); ++y) {
        for (int x = 0; x < needle.width(); ++x) {
            if (At(needle, x, y) != background) {
                drawn.emplace_back(x, y);
            }
        }
    }
    constexpr std::size_t kMost = 256;
    if (drawn.size() <= kMost) {
        return drawn;
    }
    std::vector<QPoint> spread;
    for (std::size_t i = 0; i < kMost; ++i) {
        // Multiplying before dividing spreads the picks over the whole list: of 1000 drawn pixels
        // it takes indices 0, 3, 7 and so on up to 996.
        spread.push_back(drawn[i * drawn.size() / kMost]);
    }
    return spread;
}

}  // namespace

Placement Locate(const QImage& haystack, const QImage& needle)
{
    const std::vector<QPoint> anchors = Anchors(needle);
    Placement best;
    std::size_t bestAnchors = 0;
    // A needle larger than the haystack never enters the loops and gives the default Placement, at
    // (-1, -1) with differing -1.
    for (int top = 0; top + needle.height() <= haystack.height(); ++top) {
        for (int left = 0; left + needle.width() <= haystack.width(); ++left) {
            std::size_t agree = 0;
            for (const QPoint& a : anchors) {
                agree += std::size_t{At(haystack, left + a.x(), top + a.y()) ==
                                     At(needle, a.x(), a.y())};
            }
            // A full count where the needle may lie, or where it agrees best so far.
            if (agree < anchors.size() && agree <= bestAnchors) {
                continue;
            }
            const long differing = Differing(haystack, needle, {left, top});
            // More agreeing anchors win even if more pixels differ overall. A tie gets this far
            // only when all anchors agree, and then the lower pixel count decides.
            if (agree > bestAnchors || differing < best.differing) {
                best = {{left, top}, differing};
                bestAnchors = agree;
            }
            if (differing == 0) {
                return best;
            }
        }
    }
    return best;
}

}  // namespace optica::e2e
