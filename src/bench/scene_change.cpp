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
    if (f.options.mesures) {
        return "Imatge a " + MeasuredPhrase(f, 1) + ", d'alçada " + MeasuredPhrase(f, 4) + " (" +
               MeasuredPhrase(f, 5) + ").";
    }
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
    if (before.options.mesures != after.options.mesures) {
        add(after.options.mesures ? "Mesures activades." : "Mesures desactivades.");
    }
    if (before.options.tercerRaig != after.options.tercerRaig) {
        add(after.options.tercerRaig ? "Tercer raig activat." : "Tercer raig desactivat.");
    }
    if (before.options.punts2f != after.options.punts2f) {
        add(after.options.punts2f ? "Punts 2F activats." : "Punts 2F desactivats.");
    }
    if (before.options.prediccio != after.options.prediccio) {
        add(after.options.prediccio ? "Predicció activada." : "Predicció desactivada.");
    }

    const bool placeChanged = before.place != after.place;
    const bool natureChanged = placeChanged || before.image != after.image ||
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
