/*
 * Compares a scene's description in words with the drawing recorded for the same scene, so that
 * neither can drift from the other. The image's stem is picked out of the recorded segments; its
 * ends give the height, and its pixels against the client area tell how much of it is in sight.
 * The height and sight phrases come from the same functions as scene_phrases.h declares, so the
 * check is on which phrase is said and not on its wording.
 */
#include "drawn_words.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "bench/client_area.h"
#include "bench/scene_phrases.h"
#include "drawing/straight_segment.h"

namespace optica::test {

namespace {

// The image's stem: the first segment drawn in the red fore colour.
std::optional<RecordingSurface::Segment> StemOf(const RecordingSurface& drawing)
{
    for (const auto& seg : drawing.Segments()) {
        // Segments given a colour of their own are passed over, even if that colour is red.
        if (!seg.explicitColour && seg.colour == Red) {
            return seg;
        }
    }
    return std::nullopt;
}

// How much of the stem the window shows, from the pixels it sets at 1:1.
ImageSight SightOf(const RecordingSurface::Segment& stem)
{
    auto px = StraightSegmentPixels(stem.x1, stem.y1, stem.x2, stem.y2, 1.0);
    if (!px) {
        // A point between pixels: its pixel is the shell's choice, about here.
        px = DevicePixels{static_cast<int>(std::floor(stem.x1)),
                          static_cast<int>(std::floor(stem.y1)), 1, 1};
    }
    // The right edge is exclusive: a box at x -1 and 1 wide ends at 0 and shows no pixel.
    if (px->x + px->width <= 0) {
        return ImageSight::OffLeft;
    }
    if (px->x >= ClientWidth) {
        return ImageSight::OffRight;
    }
    if (px->y + px->height <= 0) {
        return ImageSight::OffTop;
    }
    if (px->y >= ClientHeight) {
        return ImageSight::OffBottom;
    }
    // The box is known to overlap the window by now, so what is left is whether it runs over an
    // edge. With a height of 316, a box from -10 to 400 is cut at both.
    const bool top = px->y < 0;
    const bool bottom = px->y + px->height > ClientHeight;
    return top && bottom ? ImageSight::CutAtTopAndBottom
           : top         ? ImageSight::CutAtTop
           : bottom      ? ImageSight::CutAtBottom
                         : ImageSight::Whole;
}

bool Says(const std::string& words, const std::string& part)
{
    return words.find(part) != std::string::npos;
}

}  // namespace

// Returns an empty string when words and drawing agree, otherwise the first disagreement found.
// Presence is settled first, since the later checks need a stem.
std::string WordsDisagreeWithDrawing(const std::string& words, const RecordingSurface& drawing)
{
    const auto stem = StemOf(drawing);
    if (!stem) {
        return Says(words, "No hi ha imatge") ? "" : "no image drawn, but the words tell of one";
    }
    if (Says(words, "No hi ha imatge")) {
        return "an image drawn, but the words say there is none";
    }
    // Whole pixels: the axis's y and the tip's rounded y.
    const std::string height = "), " + HeightPhrase(stem->y1 - stem->y2) + ", a ";
    // The difference is signed because y grows downwards: with the axis at 175, a tip at 125 gives
    // 50, upright, and one at 225 gives -50, inverted. The punctuation around the phrase keeps it
    // from matching inside a longer one.
    if (!Says(words, height)) {
        return "the drawn height is not said: \"" + height + "\"";
    }
    const ImageSight sight = SightOf(*stem);
    if (sight == ImageSight::Whole) {
        // Neither hiding phrase may appear for a whole image; in the other cases the exact phrase
        // has to close its sentence.
        if (Says(words, "no es veu") || Says(words, "es veu només en part")) {
            return "the whole image is in sight, but the words hide some of it";
        }
    } else if (!Says(words, "; " + std::string(SightPhrase(sight)) + ".")) {
        return "the image's place in sight is not said: \"" + std::string(SightPhrase(sight)) +
               "\"";
    }
    for (const auto& text : drawing.Texts()) {
        // The label is compared whole, so "Imatge" below does not also catch "Imatge virtual". A
        // drawing without a label passes.
        if (text.text == "Imatge virtual" && !Says(words, "Imatge virtual")) {
            return "labelled virtual, but the words do not say so";
        }
        if (text.text == "Imatge" && !Says(words, "Imatge real")) {
            return "labelled real, but the words do not say so";
        }
    }
    return "";
}

}  // namespace optica::test
