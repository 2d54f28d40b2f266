#pragma once

#include "bench/bench_state.h"

namespace optica {

// The menu's check items, which the bench state does not hold. All but the
// rays are off at start.
struct SceneOptions {
    bool trama = false;
    bool feixos = true;
    bool mesures = false;     // the strip of numbers below the bench
    bool tercerRaig = false;  // the ray through the object-side focal point
    bool punts2f = false;     // the marks and labels of F, F′, 2F, 2F′
    bool prediccio = false;   // the image and its numbers hidden until checked
    friend bool operator==(const SceneOptions&, const SceneOptions&) = default;
};

// Where the object stands against the focal point on its own side, the left
// one, and twice that distance.
enum class ObjectPlace {
    BeyondTwoFocalLengths,
    AtTwoFocalLengths,
    BetweenOneAndTwo,
    AtFocus,
    InsideFocus
};

enum class ImageKind { None, Real, Virtual };

// Against the object; Unknown for an object of height 0, a point.
enum class ImageTurn { Unknown, Inverted, Upright };
enum class ImageSize { Unknown, Larger, Smaller, Same };

// How much of the image's stem lies in the client area: all of it, a part cut
// off at the top, the bottom or both, or none, off to one side.
enum class ImageSight {
    Whole,
    CutAtTop,
    CutAtBottom,
    CutAtTopAndBottom,
    OffLeft,
    OffRight,
    OffTop,
    OffBottom
};

// What the scene shows, as the words tell it. The image comes from the same
// construction that draws it, and its height and place in sight from the
// stem as drawn: the rounded tip, the single-precision x, the pixels it sets.
struct SceneFacts {
    SceneOptions options;
    double objectDistance = 0;  // from the lens, to its left
    double objectHeight = 0;    // up is positive
    double focalLength = 0;
    ObjectPlace place = ObjectPlace::AtFocus;
    ImageKind image = ImageKind::None;
    // The rest only with an image.
    ImageTurn turn = ImageTurn::Unknown;
    ImageSize size = ImageSize::Unknown;
    double magnification = 0;
    double imageDistance = 0;              // from the lens, positive to its right
    double imageHeight = 0;                // the drawn stem's, up is positive
    ImageSight sight = ImageSight::Whole;  // Whole where there is no image
    // A prediction not yet checked hides the image: the words say nothing of
    // it. FactsOf takes "Predicció" on for one not yet checked.
    bool imageHidden = false;
};

// The facts of the bench as the next redraw draws it; the state is left alone.
SceneFacts FactsOf(const BenchState& s, SceneOptions options);

}  // namespace optica
