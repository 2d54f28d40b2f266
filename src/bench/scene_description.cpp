/*
 * Builds the whole description in a fixed order: object and focal length, then the image or why
 * none is told, then the options. The state overload turns the bench into facts, and the facts
 * overload chooses between measured and pixel wording. Both wordings return early when the image
 * is hidden or absent, so the image's fields are read only when they hold something.
 */
#include "bench/scene_description.h"

#include "bench/scene_phrases.h"
#include "bench/spoken_number.h"

namespace optica {

std::string DescribeScene(const BenchState& s, SceneOptions options)
{
    // FactsOf takes `prediccio` as not yet checked, so this route hides the image whenever that
    // option is on. A caller that knows the prediction was checked has to clear `imageHidden` and
    // pass the facts itself.
    return DescribeScene(FactsOf(s, options));
}

namespace {

// While the strip of numbers is shown, the words give its numbers, in its
// convention.
std::string DescribeMeasured(const SceneFacts& f)
{
    std::string text = "Objecte a " + MeasuredPhrase(f, 0) + " de la lent, " +
                       std::string(PlacePhrase(f.place)) + ", d'alçada " + MeasuredPhrase(f, 3) +
                       ". Distància focal " + MeasuredPhrase(f, 2) + ". ";
    if (f.imageHidden) {
        return text + std::string(HiddenImagePhrase) + " " + OptionsPhrase(f.options);
    }
    if (f.image == ImageKind::None) {
        return text + "No es forma imatge: els raigs surten de la lent paral·lels. " +
               OptionsPhrase(f.options);
    }
    text += "Imatge " + NaturePhrase(f) + " (" + MeasuredPhrase(f, 5) + "), d'alçada " +
            MeasuredPhrase(f, 4) + ", a " + MeasuredPhrase(f, 1) + " de la lent";
    if (f.sight != ImageSight::Whole) {
        text += "; " + std::string(SightPhrase(f.sight));
    }
    return text + ". " + OptionsPhrase(f.options);
}

}  // namespace

std::string DescribeScene(const SceneFacts& f)
{
    if (f.options.mesures) {
        return DescribeMeasured(f);
    }
    std::string text = "Objecte a " + SayPixels(f.objectDistance) + " a l'esquerra de la lent, " +
                       std::string(PlacePhrase(f.place)) + ", " + HeightPhrase(f.objectHeight) +
                       ". Distància focal " + De(SayPixels(f.focalLength)) + ". ";
    // Tested before the None case, so the words are the same whether or not an image forms and the
    // answer is not given away.
    if (f.imageHidden) {
        return text + std::string(HiddenImagePhrase) + " " + OptionsPhrase(f.options);
    }
    if (f.image == ImageKind::None) {
        return text + "No hi ha imatge: els raigs surten de la lent paral·lels. " +
               OptionsPhrase(f.options);
    }
    // The side is worded from the kind. With the object 50 from the lens and a focal length of
    // 100, the image distance is -100 and the magnification 2, so the left side is said.
    const bool isVirtual = f.image == ImageKind::Virtual;
    text += "Imatge " + NaturePhrase(f) + " (augment " + SayFactor(f.magnification) + "), " +
            HeightPhrase(f.imageHeight) + ", a " + SayPixels(f.imageDistance) +
            (isVirtual ? " a l'esquerra de la lent, a la mateixa banda que l'objecte"
                       : " a la dreta de la lent, a l'altra banda de la lent");
    if (f.sight != ImageSight::Whole) {
        text += "; " + std::string(SightPhrase(f.sight));
    }
    return text + ". " + OptionsPhrase(f.options);
}

}  // namespace optica
