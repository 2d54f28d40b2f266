#include "bench/measurements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace optica {

namespace {

constexpr const char* kMinus = "\u2212";

// A whole number as wide as a double gets, times 100: base-10^9 limbs,
// lowest first.
struct Limbs {
    static constexpr std::uint64_t kBase = 1000000000;
    std::array<std::uint32_t, 36> limb{};
    std::size_t count = 0;

    explicit Limbs(std::uint64_t n)
    {
        for (; n != 0 || count == 0; n /= kBase) {
            limb[count++] = static_cast<std::uint32_t>(n % kBase);
        }
    }
    void Double()
    {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t v = std::uint64_t{limb[i]} * 2 + carry;
            limb[i] = static_cast<std::uint32_t>(v % kBase);
            carry = v / kBase;
        }
        if (carry != 0) {
            limb[count++] = static_cast<std::uint32_t>(carry);
        }
    }
    std::string Digits() const
    {
        std::string text = std::to_string(limb[count - 1]);
        for (std::size_t i = count - 1; i-- > 0;) {
            const std::string part = std::to_string(limb[i]);
            text.append(9 - part.size(), '0');
            text += part;
        }
        return text;
    }
};

// The digits of `magnitude` (finite, not negative) times 10^decimals rounded
// to a whole number, ties to even, from the double's exact value: what
// printf's "%.*f" writes, without its point. By hand, because printf would
// bring the whole of its formatting into the page's program.
std::string ScaledDigits(double magnitude, int decimals)
{
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    // magnitude = mantissa * 2^exponent, exactly.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    const std::uint64_t scaled = mantissa * scale;  // below 2^60 for two decimals
    if (exponent >= 0) {
        // A whole number already, maybe beyond 64 bits.
        Limbs limbs(scaled);
        for (int i = 0; i < exponent; ++i) {
            limbs.Double();
        }
        return limbs.Digits();
    }
    const int shift = -exponent;
    if (shift >= 64) {
        return "0";  // below a half, since scaled < 2^63
    }
    std::uint64_t whole = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) {
        ++whole;
    }
    return std::to_string(whole);
}

// `value` with `decimals` decimals and a decimal comma; a value that rounds
// to zero is written without a sign.
std::string Fixed(double value, int decimals)
{
    // Appended piece by piece: GCC 12 at -O3 sees an overlap in std::string's
    // insert and operator+ here that is not there (-Werror=restrict).
    const std::string digits = ScaledDigits(std::fabs(value), decimals);
    const auto places = static_cast<std::size_t>(decimals);
    const std::size_t width = std::max(digits.size(), places + 1);
    std::string number;
    for (std::size_t i = 0; i < width; ++i) {
        if (places > 0 && i == width - places) {
            number += ',';
        }
        const std::size_t pad = width - digits.size();
        number += i < pad ? '0' : digits[i - pad];
    }
    const bool zero = number.find_first_not_of("0,") == std::string::npos;
    std::string text = value < 0 && !zero ? kMinus : "";
    text += number;
    return text;
}

// A length in the equation: "8,0", or "(−8,0)" where its sign must not run
// into the operator before it.
std::string Term(double centimetres)
{
    const std::string text = Fixed(centimetres, 1);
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
