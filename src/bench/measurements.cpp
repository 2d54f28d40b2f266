#include "bench/measurements.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace optica {

namespace {

constexpr const char* kMinus = "\u2212";

// Past this a length is no number a lesson reads; it is also where a double
// stops holding every whole number of tenths.
constexpr double kTooLarge = 1e15;

// `value` with `decimals` decimals and a decimal comma; a value that rounds
// to zero is written without a sign. Written by hand: printf's formatting of
// reals would add a tenth to the page's program.
std::string Fixed(double value, int decimals)
{
    double unit = 1;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10;
    }
    const double a = std::fabs(value);
    if (!(a < kTooLarge)) {
        return "fora de mesura";
    }
    const auto scaled = static_cast<std::uint64_t>(std::round(a * unit));
    const auto whole = static_cast<std::uint64_t>(unit);
    std::string fraction = std::to_string(scaled % whole);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    std::string text = std::to_string(scaled / whole) + (decimals > 0 ? "," + fraction : "");
    return (value < 0 && scaled != 0 ? std::string(kMinus) : std::string()) + text;
}

// A length in the equation: "8,0", or "(−8,0)" where its sign must not run
// into the operator before it. A length under a twentieth of a centimetre (a
// pixel or so from the lens) takes the decimals that show it, so that no
// "1/0,0" reads as a division by zero.
std::string Term(double centimetres)
{
    std::string text = Fixed(centimetres, 1);
    const auto readsAsZero = [&text] {
        return text.find_first_of("123456789") == std::string::npos;
    };
    for (int decimals = 2; decimals <= 3 && centimetres != 0 && readsAsZero(); ++decimals) {
        text = Fixed(centimetres, decimals);
    }
    return text.starts_with(kMinus) ? "(" + text + ")" : text;
}

bool HasImage(const SceneFacts& f)
{
    // A construction so close to the focal point that the image runs off to
    // infinity forms none that can be measured.
    return f.image != ImageKind::None && std::isfinite(f.imageDistance) &&
           std::isfinite(f.magnification);
}

}  // namespace

double ObjectDistanceCm(const SceneFacts& f)
{
    return -f.objectDistance / PixelsPerCentimetre;
}

double FocalLengthCm(const SceneFacts& f)
{
    return f.focalLength / PixelsPerCentimetre;
}

double ObjectHeightCm(const SceneFacts& f)
{
    return f.objectHeight / PixelsPerCentimetre;
}

std::optional<double> ImageDistanceCm(const SceneFacts& f)
{
    if (!HasImage(f)) {
        return std::nullopt;
    }
    return f.imageDistance / PixelsPerCentimetre;
}

std::optional<double> ImageHeightCm(const SceneFacts& f)
{
    if (!HasImage(f)) {
        return std::nullopt;
    }
    return f.imageHeight / PixelsPerCentimetre;
}

std::optional<double> MagnificationOf(const SceneFacts& f)
{
    if (!HasImage(f)) {
        return std::nullopt;
    }
    return f.magnification;
}

std::string LengthText(double centimetres)
{
    return Fixed(centimetres, 1) + " cm";
}

std::string FactorText(double value)
{
    return Fixed(value, 2);
}

std::array<std::string, 6> MeasurementCells(const SceneFacts& f, bool hideImage)
{
    auto shown = [hideImage](const std::optional<double>& value, auto text) {
        if (hideImage) {
            return std::string("?");
        }
        return value ? text(*value) : std::string(NoImageText);
    };
    return {"s = " + LengthText(ObjectDistanceCm(f)),
            "s\u2032 = " + shown(ImageDistanceCm(f), LengthText),
            "f\u2032 = " + LengthText(FocalLengthCm(f)),
            "y = " + LengthText(ObjectHeightCm(f)),
            "y\u2032 = " + shown(ImageHeightCm(f), LengthText),
            "\u03b2 = " + shown(MagnificationOf(f), FactorText)};
}

std::string LensEquationText(const SceneFacts& f, bool hideImage)
{
    const double s = ObjectDistanceCm(f);
    const double focal = FocalLengthCm(f);
    const std::string minus = std::string(" ") + kMinus + " ";
    if (hideImage) {
        return "1/s\u2032" + minus + "1/s = 1/f\u2032:  1/s\u2032" + minus + "1/" + Term(s) +
               " = 1/" + Term(focal);
    }
    const auto sImage = ImageDistanceCm(f);
    if (!sImage) {
        return "1/s\u2032 = 1/f\u2032 + 1/s = 1/" + Term(focal) + " + 1/" + Term(s) +
               " = 0: " + NoImageText;
    }
    const double result = 1 / *sImage - 1 / s;
    return "1/s\u2032" + minus + "1/s = 1/" + Term(*sImage) + minus + "1/" + Term(s) + " = " +
           Fixed(result, 3) + " = 1/" + Term(focal) + " = 1/f\u2032";
}

std::string SpokenMeasure(const std::string& drawn)
{
    struct Word {
        std::string_view sign;
        std::string_view word;
    };
    // Primed names before the bare minus sign and the bare "1/".
    static constexpr std::array<Word, 11> kWords = {{{"s\u2032", "s prima"},
                                                     {"f\u2032", "f prima"},
                                                     {"y\u2032", "y prima"},
                                                     {"\u03b2", "beta"},
                                                     {"\u2212", "menys "},
                                                     {" = ", " igual a "},
                                                     {"1/", "1 entre "},
                                                     {"(", ""},
                                                     {")", ""},
                                                     {" cm", " centímetres"},
                                                     {"?", "per predir"}}};
    std::string text = drawn;
    for (const Word& w : kWords) {
        for (std::size_t at = 0; (at = text.find(w.sign, at)) != std::string::npos;
             at += w.word.size()) {
            text.replace(at, w.sign.size(), w.word);
        }
    }
    // The minus between two terms had spaces of its own.
    for (std::size_t at; (at = text.find("menys  ")) != std::string::npos;) {
        text.erase(at + 5, 1);
    }
    return text;
}

std::array<std::string, 3> MeasurementLines(const SceneFacts& f, bool hideImage)
{
    const auto cells = MeasurementCells(f, hideImage);
    std::array<std::string, 3> lines = {cells[0] + "; " + cells[1] + "; " + cells[2] + ".",
                                        cells[3] + "; " + cells[4] + "; " + cells[5] + ".",
                                        LensEquationText(f, hideImage) + "."};
    for (std::string& line : lines) {
        line = SpokenMeasure(line);
    }
    return lines;
}

}  // namespace optica
