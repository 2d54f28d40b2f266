#include "bench/prediction_verdict.h"

#include <cmath>

#include "bench/spoken_number.h"
#include "bench/thin_lens.h"

namespace optica {

namespace {

enum class Side { Unknown, Real, Virtual };
enum class Turn { Unknown, Upright, Inverted };

std::string Grouped(long long n)
{
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) {
            out += '.';
        }
        out += digits[i];
    }
    return out;
}

// A converging lens forms a real image across the lens from the object (which
// stands to its left), a virtual one on the object's side.
Side SideAt(const BenchState& s, double x)
{
    if (x > s.LensX) {
        return Side::Real;
    }
    return x < s.LensX ? Side::Virtual : Side::Unknown;
}

// Against the object: on its side of the axis the image stands upright.
Turn TurnAt(const BenchState& s, double y)
{
    const double offset = s.AxisY - y;
    if (offset == 0 || s.ObjectHeight == 0) {
        return Turn::Unknown;
    }
    return (offset > 0) == (s.ObjectHeight > 0) ? Turn::Upright : Turn::Inverted;
}

const char* NatureWord(Side side)
{
    return side == Side::Real ? "real" : "virtual";
}

const char* TurnWord(Turn turn)
{
    return turn == Turn::Inverted ? "invertida" : "dreta";
}

const char* WhereItForms(Side side)
{
    return side == Side::Real ? "es forma a l'altre costat de la lent"
                              : "es forma al mateix costat de la lent que l'objecte";
}

}  // namespace

std::string SayCentimetres(double pixels)
{
    const long long tenths = std::llround(std::fabs(pixels) / PixelsPerCentimetre * 10);
    // Appended piece by piece: GCC 12 at -O3 warns of a false overlap in
    // a literal + std::string&&.
    std::string out = pixels < 0 && tenths != 0 ? "-" : "";
    out += Grouped(tenths / 10);
    out += ',';
    out += std::to_string(tenths % 10);
    out += " cm";
    return out;
}

std::string PredictionVerdict(const BenchState& s, const std::optional<BenchPoint>& marker,
                              bool mesures)
{
    BenchState drawn = s;
    if (!ComputeImage(drawn)) {
        return "No es forma cap imatge: l'objecte és al focus, i els raigs surten de la lent "
               "paral·lels.";
    }
    if (!marker) {
        return "No has posat cap marca: prem el banc allà on creus que es formarà la punta de la "
               "imatge.";
    }
    const double tipX = *drawn.ImageX;
    const double tipY = drawn.ImageTipY;
    const double far = std::hypot(marker->x - tipX, marker->y - tipY);
    // Beyond a centimetre count's reach the words for pixels say "more than".
    const std::string distance = mesures && far < 1e9 ? SayCentimetres(far) : SayPixels(far);

    const Side side = SideAt(s, tipX);
    const Side predictedSide = SideAt(s, marker->x);
    const Turn turn = TurnAt(s, tipY);
    const Turn predictedTurn = TurnAt(s, marker->y);
    // A point of an object makes a point of an image: no way up to judge.
    const bool turnJudged = turn != Turn::Unknown;
    const bool sideRight = side == predictedSide;
    const bool turnRight = !turnJudged || turn == predictedTurn;

    std::string out = "La predicció és a " + distance + " de la imatge: ";
    const std::string nature = NatureWord(side);
    const std::string way = turnJudged ? TurnWord(turn) : "";
    if (sideRight && turnRight) {
        out += turnJudged ? nature + " i " + way : nature;
        return out + ", com has previst.";
    }
    if (sideRight) {
        out += nature + ", com has previst, però " + way;
        return out + (predictedTurn == Turn::Unknown
                          ? ", i no sobre l'eix."
                          : ", no " + std::string(TurnWord(predictedTurn)) + ".");
    }
    if (turnRight && turnJudged) {
        return out + way + ", com has previst, però " + nature + ": " + WhereItForms(side) + ".";
    }
    out += turnJudged ? nature + " i " + way : nature;
    return out + ", no com has previst: " + WhereItForms(side) + ".";
}

std::string CheckPrediction(const BenchState& s, Prediction& p, bool mesures)
{
    // Without a marker the student is asked for one: the image stays hidden
    // until there is a prediction to check it against.
    BenchState drawn = s;
    p.checked = p.marker.has_value() || !ComputeImage(drawn);
    return PredictionVerdict(s, p.marker, mesures);
}

}  // namespace optica
