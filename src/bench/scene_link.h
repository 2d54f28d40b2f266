#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "bench/bench_state.h"
#include "bench/exercise.h"
#include "bench/scene_facts.h"

namespace optica {

// What a prepared scene holds: the five values a pointer can set, the menu's
// options, and an exercise's locked handles and prediction's marker (held only
// while "Predicció" is on). Everything else of the bench starts as at start-up.
struct SceneSetup {
    double ObjectX = 0;
    double ObjectHeight = 0;
    double LensX = 0;
    double FocalLength = 0;
    double AxisY = 0;
    SceneOptions options;
    HandleLocks fixed;
    std::optional<BenchPoint> marker;
    friend bool operator==(const SceneSetup&, const SceneSetup&) = default;
};

SceneSetup SetupOf(const BenchState& s, SceneOptions options);
// With the exercise: its locks, and its marker while "Predicció" is on.
SceneSetup SetupOf(const BenchState& s, SceneOptions options, const Exercise& ex);

// A link's scene is the text after the address's '#', written for a person
// to read and to edit by hand:
//   v=1&objecte=100&alcada=50&lent=300&focal=100&eix=175&trama=0&feixos=1
// v is the format's version; the others are the object's x and height, the
// lens's x, the focal length and the axis's y in whole pixels, and the grid
// and the rays, 0 or 1. The second version may add, each only when set:
//   eines=mesures,raig3,2f   the lesson's tools that are on
//   prediccio=1              "Predicció" on
//   marca=420,230            the marker's x and y, with prediccio=1 only
//   fixat=lent,focal         the locked handles, by their parts' names
//                            (objecte, alcada, lent, focal, eix)
// A scene with none of them is written in the first version, as before, so
// that every program that opens today's links opens it.
inline constexpr int SceneLinkVersion = 2;
// Longer than any scene; what is longer was not made by this program.
inline constexpr std::size_t SceneLinkMaxLength = 1000;
// Every value a link holds lies within this, either way.
inline constexpr int SceneLinkLimit = 32767;

// The link's text for the setup, or none when the setup holds something a
// link cannot: a value that is not a whole number within SceneLinkLimit, or
// one that breaks the drag rules (the object more than a pixel left of the
// lens, a focal length above 0). Nothing a pointer reaches on a screen is
// refused.
std::optional<std::string> WriteSceneLink(const SceneSetup& setup);

// What a shell tells instead of the link when WriteSceneLink gives none.
std::string UnlinkableSceneText();

// What reading a link gives: the setup, or what is wrong with the link, in
// Catalan, as a phrase to follow a colon ("la lent ha d'estar ...").
struct SceneLinkReading {
    std::optional<SceneSetup> setup;
    std::string problem;
};

// Reads a whole address, or only the part after its '#'. Never accepts
// half a scene: any fault makes the whole link fail.
SceneLinkReading ReadSceneLink(std::string_view link);

// The bench as a start-up that then dragged each handle to the setup's
// place: no drag under way, no hint. The options are the caller's, as
// the menu holds them.
void OpenScene(BenchState& s, const SceneSetup& setup);
// The same, with the exercise the link holds: its locks and its marker, a
// prediction not yet checked.
void OpenScene(BenchState& s, Exercise& ex, const SceneSetup& setup);

// What each shell says of a link that failed: the page opens the start-up
// scene instead, the desktop program stops before it opens its window.
std::string BadLinkMessageForPage(std::string_view problem);
std::string BadLinkMessageForCommandLine(std::string_view problem);

}  // namespace optica
