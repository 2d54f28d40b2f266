/*
 * Turns facts already settled about a scene into Catalan fragments for callers to join. Place,
 * nature and sight arrive as enumerators; only the height is a number, worded through SayPixels
 * and De. The fragments end without a full stop, except the options phrase, which reads as a
 * sentence of its own.
 */
#include "bench/scene_phrases.h"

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
    // A value that matches no case gives an empty view.
    return {};
}

std::string HeightPhrase(double height)
{
    if (height == 0) {
        return "d'alçada 0, un punt sobre l'eix";
    }
    // SayPixels drops the sign, so the words after it must name the side: -1 gives "d'1 píxel
    // d'alçada, per sota de l'eix".
    return De(SayPixels(height)) + " d'alçada, " +
           (height > 0 ? "per damunt de l'eix" : "per sota de l'eix");
}

std::string NaturePhrase(const SceneFacts& f)
{
    std::string text = f.image == ImageKind::Virtual ? "virtual" : "real";
    // An unknown turn or size adds no words, so the kind has to be able to stand alone.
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
    // The std::string lets + join the pieces, since both branches are plain character pointers.
    return std::string(options.trama ? "Trama activada" : "Trama desactivada") + "; " +
           (options.feixos ? "feixos de llum activats." : "feixos de llum desactivats.");
}

}  // namespace optica
