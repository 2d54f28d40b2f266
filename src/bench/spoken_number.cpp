#include "bench/spoken_number.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace optica {

namespace {

// In words: several voices drop the minus sign U+2212, and Debian's Catalan
// voice reads it in English.
constexpr const char* kMinus = "menys ";
// Past this no figure is worth reading out; it is also where a double stops
// holding every whole number that the digits below could need.
constexpr double kTooFar = 1e9;

// Digits of a whole number, a dot between each group of three.
std::string Grouped(std::uint64_t n)
{
    std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += '.';
        }
        out += digits[i];
    }
    return out;
}

// `scaled` / 10^decimals with a decimal comma and no trailing zeros.
std::string Decimal(std::uint64_t scaled, int decimals)
{
    std::uint64_t unit = 1;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10;
    }
    std::string out = Grouped(scaled / unit);
    std::string fraction = std::to_string(scaled % unit);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        out += ',' + fraction;
    }
    return out;
}

std::uint64_t Nearest(double v)
{
    return static_cast<std::uint64_t>(std::round(v));
}

// v rounded to three significant figures (v >= 1000).
double ThreeFigures(double v)
{
    double step = 1;
    while (v / step >= 1000) {
        step *= 10;
    }
    return std::round(v / step) * step;
}

}  // namespace

std::string SayPixels(double length)
{
    const double a = std::fabs(length);
    if (!(a < kTooFar)) {
        return "més de mil milions de píxels";
    }
    if (a < 999.5) {
        const std::uint64_t n = Nearest(a);
        return Grouped(n) + (n == 1 ? " píxel" : " píxels");
    }
    const double r = ThreeFigures(a);
    // A construction that lands a hair off a whole figure is that figure.
    const std::string about = std::fabs(r - a) < 0.01 ? "" : "uns ";
    if (r < 1e6) {
        return about + Grouped(Nearest(r)) + " píxels";
    }
    // Millions, with the three figures kept: 1,23 milions.
    const std::uint64_t hundredths = Nearest(r / 1e4);
    return about + Decimal(hundredths, 2) + (hundredths == 100 ? " milió" : " milions") +
           " de píxels";
}

std::string SayCoordinate(double value)
{
    if (!(std::fabs(value) < kTooFar)) {
        return value < 0 ? std::string(kMinus) + "mil milions" : "mil milions";
    }
    const std::uint64_t n = Nearest(std::fabs(value));
    return (value < 0 && n != 0 ? kMinus : "") + Grouped(n);
}

std::string SayFactor(double value)
{
    const double a = std::fabs(value);
    const std::string sign = value < 0 ? kMinus : "";
    if (!(a < kTooFar)) {
        return sign + "més de mil milions";
    }
    if (a >= 9.995) {
        return sign + Grouped(Nearest(a >= 1000 ? ThreeFigures(a) : a));
    }
    int decimals = 2;
    if (a > 0 && a < 1) {
        // Two significant figures: as many decimals as the leading zeros need.
        for (double v = a; v < 0.1 && decimals < 9; v *= 10) {
            ++decimals;
        }
    }
    // Close to 1 but not 1: more decimals until it shows.
    auto scaled = [&] { return Nearest(a * std::pow(10.0, decimals)); };
    auto one = [&] { return std::pow(10.0, decimals); };
    while (a != 1 && static_cast<double>(scaled()) == one() && decimals < 9) {
        ++decimals;
    }
    return sign + Decimal(scaled(), decimals);
}

std::string De(const std::string& phrase)
{
    // Read aloud, "1" is "un" and "11" "onze" unless more digits follow
    // ("1.000" is "mil", "111" "cent onze").
    auto spokenVowel = [&] {
        if (phrase.starts_with("un") || phrase.starts_with("1,")) {
            return true;
        }
        for (const std::string_view n : {"1", "11"}) {
            if (phrase.starts_with(n) &&
                (phrase.size() == n.size() || phrase[n.size()] == ' ' ||
                 (n == "11" && (phrase[n.size()] == '.' || phrase[n.size()] == ',')))) {
                return true;
            }
        }
        return false;
    };
    return (spokenVowel() ? "d'" : "de ") + phrase;
}

}  // namespace optica
