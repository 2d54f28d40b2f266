#include "bench/scene_change.h"

#include "bench/scene_phrases.h"
#include "bench/spoken_number.h"

namespace optica {

namespace {

std::string Nature(const SceneFacts& f)
{
    if (f.image == ImageKind::None) {
        return "no hi ha imatge";
    }
    return "la imatge és " + NaturePhrase(f) +
           (f.turn == ImageTurn::Unknown ? " i és un punt sobre l'eix" : "");
}

// The image's numbers as the description says them.
std::string Numbers(const SceneFacts& f)
{
    const std::string height =
        f.imageHeight == 0 ? "d'alçada 0" : De(SayPixels(f.imageHeight)) + " d'alçada";
    return "Imatge a " + SayPixels(f.imageDistance) + " de la lent, " + height + " (augment " +
           SayFactor(f.magnification) + ").";
}

}  // namespace

std::string DescribeChange(const SceneFacts& before, const SceneFacts& after)
{
    std::string said;
    auto add = [&said](const std::string& sentence) {
        said += (said.empty() ? "" : " ") + sentence;
    };
    if (before.options.trama != after.options.trama) {
        add(after.options.trama ? "Trama activada." : "Trama desactivada.");
    }
    if (before.options.feixos != after.options.feixos) {
        add(after.options.feixos ? "Feixos de llum activats." : "Feixos de llum desactivats.");
    }

    const bool placeChanged = before.place != after.place;
    if (after.imageHidden) {
        // Of the image, only that it went out of sight; the object's place as ever.
        if (!before.imageHidden) {
            add(std::string(HiddenImagePhrase));
        } else if (placeChanged) {
            add("Objecte " + std::string(PlacePhrase(after.place)) + ".");
        }
        return said;
    }
    const bool natureChanged = placeChanged || before.imageHidden || before.image != after.image ||
                               before.turn != after.turn || before.size != after.size;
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
        const std::string numbers = Numbers(after);
        if (numbers != Numbers(before)) {
            add(numbers);
        }
    }
    return said;
}

}  // namespace optica
