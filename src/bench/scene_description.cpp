#include "bench/scene_description.h"

#include <cmath>

#include "bench/spoken_number.h"
#include "bench/thin_lens.h"

namespace optica {

namespace {

// Where the object stands, at distance d from the lens, against F and 2F.
std::string Place(double d, double f)
{
    if (d > 2 * f) {
        return "més enllà de 2F";
    }
    if (d == 2 * f) {
        return "just a 2F";
    }
    if (d > f) {
        return "entre F i 2F";
    }
    if (d == f) {
        return "just al focus F";
    }
    return "entre el focus F i la lent";
}

// Height above the axis (negative: below), as "de 50 píxels d'alçada, per
// damunt de l'eix".
std::string Height(double h)
{
    if (h == 0) {
        return "d'alçada 0, un punt sobre l'eix";
    }
    return De(SayPixels(h)) + " d'alçada, " + (h > 0 ? "per damunt de l'eix" : "per sota de l'eix");
}

std::string Options(SceneOptions o)
{
    return std::string(o.trama ? "Trama activada" : "Trama desactivada") + "; " +
           (o.feixos ? "feixos de llum activats." : "feixos de llum desactivats.");
}

}  // namespace

std::string DescribeScene(const BenchState& s, SceneOptions options)
{
    const double d = s.LensX - s.ObjectX;
    const double f = s.FocalLength;
    std::string text = "Objecte a " + SayPixels(d) + " a l'esquerra de la lent, " + Place(d, f) +
                       ", " + Height(s.ObjectHeight) + ". Distància focal " + De(SayPixels(f)) +
                       ". ";

    BenchState image = s;
    if (!ComputeImage(image)) {
        return text + "No hi ha imatge: els raigs surten de la lent paral·lels. " +
               Options(options);
    }
    const double x = *image.ImageX;
    // The magnification, from the image's place: the same ratio that the
    // construction applies to the object's height to place the image's tip.
    const double m = (s.LensX - x) / d;
    const bool virtualImage = IsVirtualImage(image);
    text += virtualImage ? "Imatge virtual" : "Imatge real";
    if (s.ObjectHeight != 0) {
        text += m < 0 ? ", invertida" : ", dreta";
        const double size = std::fabs(m);
        text += size > 1 ? " i més gran" : size < 1 ? " i més petita" : " i de la mateixa mida";
    }
    text += " (augment " + SayFactor(m) + "), " + Height(m * s.ObjectHeight) + ", a " +
            SayPixels(x - s.LensX) + (x < s.LensX ? " a l'esquerra" : " a la dreta") +
            " de la lent, " +
            (virtualImage ? "a la mateixa banda que l'objecte" : "a l'altra banda de la lent");
    if (!ImageLabelFits(image)) {
        text += ", fora del banc";
    }
    return text + ". " + Options(options);
}

}  // namespace optica
