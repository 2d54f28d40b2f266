/*
 * Compares two sets of scene facts and puts only the differences into words. Switched options come
 * first, then at most one statement about the image or the object's place, taken in order of
 * weight: hidden image, new nature, new sight, new numbers. An empty result means there is nothing
 * to tell. Nothing is kept between calls, so the caller supplies both sides of the comparison.
 */
#include "bench/scene_change.h"

#include <array>

#include "bench/scene_phrases.h"
#include "bench/spoken_number.h"

namespace optica {

namespace {

std::string Nature(const SceneFacts& f)
{
    // With no image the turn is Unknown too, so this return keeps the point on the axis for an
    // image of a zero-height object.
    if (f.image == ImageKind::None) {
        return "no hi ha imatge";
    }
    return "la imatge és " + NaturePhrase(f) +
           (f.turn == ImageTurn::Unknown ? " i és un punt sobre l'eix" : "");
}

// The image's numbers as the description says them.
std::string Numbers(const SceneFacts& f)
{
    if (f.options.mesures) {
        return "Imatge a " + MeasuredPhrase(f, 1) + ", d'alçada " + MeasuredPhrase(f, 4) + " (" +
               MeasuredPhrase(f, 5) + ").";
    }
    const std::string height =
        f.imageHeight == 0 ? "d'alçada 0" : De(SayPixels(f.imageHeight)) + " d'alçada";
    return "Imatge a " + SayPixels(f.imageDistance) + " de la lent, " + height + " (augment " +
           SayFactor(f.magnification) + ").";
}

// The sentence of each menu option switched, in the menu's order.
struct Toggle {
    // A pointer to member lets one loop read the same option from both sets of facts.
    bool SceneOptions::* option;
    const char* on;
    const char* off;
};
constexpr std::array<Toggle, 6> kToggles = {{
    {&SceneOptions::trama, "Trama activada.", "Trama desactivada."},
    {&SceneOptions::feixos, "Feixos de llum activats.", "Feixos de llum desactivats."},
    {&SceneOptions::mesures, "Mesures activades.", "Mesures desactivades."},
    {&SceneOptions::tercerRaig, "Tercer raig activat.", "Tercer raig desactivat."},
    {&SceneOptions::punts2f, "Punts 2F activats.", "Punts 2F desactivats."},
    {&SceneOptions::prediccio, "Predicció activada.", "Predicció desactivada."},
}};

}  // namespace

std::string DescribeChange(const SceneFacts& before, const SceneFacts& after)
{
    std::string said;
    auto add = [&said](const std::string& sentence) {
        said += (said.empty() ? "" : " ") + sentence;
    };
    for (const Toggle& t : kToggles) {
        if (before.options.*t.option != after.options.*t.option) {
            add(after.options.*t.option ? t.on : t.off);
        }
    }

    const bool placeChanged = before.place != after.place;
    // Returns before nature, sight or numbers are compared, so nothing about a hidden image slips
    // into the words.
    if (after.imageHidden) {
        // Of the image, only that it went out of sight; the object's place as ever.
        if (!before.imageHidden) {
            add(std::string(HiddenImagePhrase));
        } else if (placeChanged) {
            add("Objecte " + std::string(PlacePhrase(after.place)) + ".");
        }
        return said;
    }
    // An image coming back into view counts as new nature even if nothing moved, since the
    // listener was told nothing while it was hidden.
    const bool natureChanged = placeChanged || before.imageHidden || before.image != after.image ||
                               before.turn != after.turn || before.size != after.size;
    // Sight reads Whole when there is no image; without the first test, losing an image that was
    // off to one side would sound like a change of sight.
    const bool sightChanged = after.image != ImageKind::None && before.sight != after.sight;
    const std::string sight = sightChanged ? std::string(SightPhrase(after.sight)) : "";
    if (natureChanged) {
        const std::string now = Nature(after);
        add((placeChanged ? "Objecte " + std::string(PlacePhrase(after.place)) + ": ara " + now
                          : "Ara " + now) +
            (sight.empty() ? "" : "; " + sight) + ".");
    } else if (sightChanged) {
        add("Ara la imatge " + sight + ".");
    } else if (after.image != ImageKind::None) {
        // Compared as spoken text, so a move that leaves the said figures alike adds nothing.
        const std::string numbers = Numbers(after);
        if (numbers != Numbers(before)) {
            add(numbers);
        }
    }
    return said;
}

}  // namespace optica
