/*
 * Turns the facts of a scene into Catalan fragments for longer sentences to take in. Fixed
 * wordings come back as views of string literals, which stay valid for the whole run, while those
 * with numbers or optional parts are built as new strings.
 */
#include "bench/scene_phrases.h"

#include "bench/measurements.h"
#include "bench/spoken_number.h"

namespace optica {

std::string_view PlacePhrase(ObjectPlace place)
{
    switch (place) {
    case ObjectPlace::BeyondTwoFocalLengths: return "a més de dues distàncies focals";
    case ObjectPlace::AtTwoFocalLengths: return "just a dues distàncies focals";
    case ObjectPlace::BetweenOneAndTwo: return "entre una i dues distàncies focals";
    case ObjectPlace::AtFocus: return "just al focus de l'esquerra";
    case ObjectPlace::InsideFocus: return "entre el focus de l'esquerra i la lent";
    }
    // Reached only with a value outside the cases above; the phrase is then empty.
    return {};
}

std::string HeightPhrase(double height)
{
    if (height == 0) {
        return "d'alçada 0, un punt sobre l'eix";
    }
    // SayPixels drops the sign, so the side of the axis carries it: -50 gives "de 50 píxels
    // d'alçada, per sota de l'eix". De elides before a height of 1: "d'1 píxel d'alçada".
    return De(SayPixels(height)) + " d'alçada, " +
           (height > 0 ? "per damunt de l'eix" : "per sota de l'eix");
}

std::string NaturePhrase(const SceneFacts& f)
{
    // The adjectives are feminine to agree with "imatge". An unknown turn or size adds no words,
    // so nothing is claimed that the facts leave open.
    std::string text = f.image == ImageKind::Virtual ? "virtual" : "real";
    if (f.turn != ImageTurn::Unknown) {
        text += f.turn == ImageTurn::Inverted ? ", invertida" : ", dreta";
    }
    switch (f.size) {
    case ImageSize::Larger: text += " i més gran"; break;
    case ImageSize::Smaller: text += " i més petita"; break;
    case ImageSize::Same: text += " i de la mateixa mida"; break;
    case ImageSize::Unknown: break;
    }
    return text;
}

std::string_view SightPhrase(ImageSight sight)
{
    switch (sight) {
    case ImageSight::Whole: return "es veu sencera";
    case ImageSight::CutAtTop: return "es veu només en part, surt per dalt";
    case ImageSight::CutAtBottom: return "es veu només en part, surt per baix";
    case ImageSight::CutAtTopAndBottom: return "es veu només en part, surt per dalt i per baix";
    case ImageSight::OffLeft: return "no es veu, queda més a l'esquerra";
    case ImageSight::OffRight: return "no es veu, queda més a la dreta";
    case ImageSight::OffTop: return "no es veu, queda més amunt";
    case ImageSight::OffBottom: return "no es veu, queda més avall";
    }
    return {};
}

std::string OptionsPhrase(SceneOptions options)
{
    std::string text =
        std::string(options.trama ? "Trama activada" : "Trama desactivada") + "; " +
        (options.feixos ? "feixos de llum activats." : "feixos de llum desactivats.");
    // The lesson's tools only when one is on: with all off, the words of old.
    std::string tools;
    // The comma goes before each name but the first, so `mesures` and `punts2f` alone give
    // "mesures, punts 2F".
    const auto add = [&tools](bool on, const char* name) {
        if (on) {
            tools += (tools.empty() ? "" : ", ") + std::string(name);
        }
    };
    add(options.mesures, "mesures");
    add(options.tercerRaig, "tercer raig");
    add(options.punts2f, "punts 2F");
    add(options.prediccio, "predicció");
    return tools.empty() ? text : text + " Eines: " + tools + ".";
}

std::string MeasuredPhrase(const SceneFacts& f, std::size_t cell)
{
    // `cell` counts from 0, so 0 is s and 3 is y.
    return SpokenMeasure(MeasurementCells(f, f.imageHidden).at(cell));
}

}  // namespace optica
