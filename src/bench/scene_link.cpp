#include "bench/scene_link.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace optica {

namespace {

// The parts of a link, in the order it is written.
enum Part { Version, Object, Height, Lens, Focal, Axis, Trama, Feixos, PartCount };
constexpr std::array<std::string_view, PartCount> kNames{"v",     "objecte", "alcada", "lent",
                                                         "focal", "eix",     "trama",  "feixos"};

// The names as a person may type them: any case, and "alçada" with its
// cedilla, written or percent-encoded (which the decoding has undone).
std::optional<Part> PartNamed(std::string_view typed)
{
    std::string name;
    for (char c : typed) {
        name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (name ==
        "al\xC3\xA7"
        "ada") {
        return Height;
    }
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            return static_cast<Part>(i);
        }
    }
    return std::nullopt;
}

// Typed text shown back in a message: short, and printable whatever the
// link held, for a terminal as for the page.
std::string Quoted(std::string_view typed)
{
    constexpr std::size_t kShown = 24;
    std::string out = "«";
    for (std::size_t i = 0; i < typed.size() && i < kShown; ++i) {
        const char c = typed[i];
        out += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    if (typed.size() > kShown) {
        out += "…";
    }
    return out + "»";
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Undoes the %XX escapes that a browser or a mail program may have put in.
std::optional<std::string> Decoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A whole number as written: digits, with a minus sign in front or not.
std::optional<long long> WholeNumber(std::string_view text)
{
    long long value = 0;
    const char* first = text.data();
    const char* end = first + text.size();
    const auto [at, error] = std::from_chars(first, end, value);
    if (text.empty() || at != end) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        // Digits all the same, too many of them: out of any range.
        return text.front() == '-' ? std::numeric_limits<long long>::min()
                                   : std::numeric_limits<long long>::max();
    }
    return error == std::errc{} ? std::optional(value) : std::nullopt;
}

bool FitsALink(double v)
{
    return std::isfinite(v) && v == std::trunc(v) && std::fabs(v) <= SceneLinkLimit;
}

// What a drag could never leave behind, or nothing.
std::string BrokenRule(const SceneSetup& s)
{
    if (!(s.LensX - s.ObjectX > 1)) {
        return "la lent ha d'estar a la dreta de l'objecte, a més d'1 píxel d'ell";
    }
    if (!(s.FocalLength > 0)) {
        return "la distància focal ha de ser més gran que 0";
    }
    return {};
}

SceneLinkReading Problem(std::string text)
{
    return {std::nullopt, std::move(text)};
}

}  // namespace

SceneSetup SetupOf(const BenchState& s, SceneOptions options)
{
    return {s.ObjectX, s.ObjectHeight, s.LensX, s.FocalLength, s.AxisY, options};
}

std::optional<std::string> WriteSceneLink(const SceneSetup& setup)
{
    const std::array<double, 5> values{setup.ObjectX, setup.ObjectHeight, setup.LensX,
                                       setup.FocalLength, setup.AxisY};
    for (double v : values) {
        if (!FitsALink(v)) {
            return std::nullopt;
        }
    }
    if (!BrokenRule(setup).empty()) {
        return std::nullopt;
    }
    std::string link = "v=" + std::to_string(SceneLinkVersion);
    for (std::size_t i = 0; i < values.size(); ++i) {
        link += '&';
        link += kNames[Object + i];
        link += '=';
        link += std::to_string(static_cast<int>(values[i]));
    }
    link += "&trama=";
    link += setup.options.trama ? '1' : '0';
    link += "&feixos=";
    link += setup.options.feixos ? '1' : '0';
    return link;
}

SceneLinkReading ReadSceneLink(std::string_view link)
{
    if (link.size() > SceneLinkMaxLength) {
        return Problem("és massa llarg (té més de 1.000 caràcters)");
    }
    if (const auto hash = link.find('#'); hash != std::string_view::npos) {
        link.remove_prefix(hash + 1);
    } else if (link.find("://") != std::string_view::npos) {
        return Problem("no porta cap escena (l'escena va després del signe #)");
    }
    const std::optional<std::string> decoded = Decoded(Trimmed(link));
    if (!decoded) {
        return Problem("té un signe % que no va seguit de dues xifres hexadecimals");
    }
    const std::string_view text = *decoded;
    if (text.empty()) {
        return Problem("no porta cap escena");
    }

    // Every part first, so that a newer version is told as such rather than
    // by the first part this version does not know.
    std::array<std::optional<std::string_view>, PartCount> typed;
    std::optional<std::string> unknown;
    std::optional<std::string_view> cut;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('&', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view part = text.substr(start, end - start);
        start = end + 1;
        if (part.empty()) {
            continue;  // "&&", or a trailing '&' a mail program left
        }
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos && end == text.size()) {
            cut = part;  // a link cut short in its last name, most likely
            continue;
        }
        if (equals == std::string_view::npos) {
            if (!unknown) {
                unknown = "la part " + Quoted(part) + " no té la forma nom=valor";
            }
            continue;
        }
        const std::optional<Part> which = PartNamed(part.substr(0, equals));
        if (!which) {
            if (!unknown) {
                unknown = "no es coneix la part " + Quoted(part.substr(0, equals));
            }
            continue;
        }
        if (typed[*which]) {
            return Problem("la part «" + std::string(kNames[*which]) + "» hi surt dues vegades");
        }
        typed[*which] = part.substr(equals + 1);
    }

    if (!typed[Version]) {
        if (unknown || cut) {
            return Problem(unknown ? *unknown
                                   : "la part " + Quoted(*cut) + " no té la forma nom=valor");
        }
        return Problem("no diu de quina versió és (hi falta «v=1»)");
    }
    const std::optional<long long> version = WholeNumber(*typed[Version]);
    if (!version || *version < 1) {
        return Problem("la versió " + Quoted(*typed[Version]) + " no existeix");
    }
    if (*version > SceneLinkVersion) {
        return Problem("és d'una versió més nova del programa (v=" + std::to_string(*version) +
                       "), que aquesta no sap llegir");
    }
    if (unknown) {
        return Problem(*unknown);
    }
    for (std::size_t i = 0; i < PartCount; ++i) {
        if (!typed[i]) {
            return Problem("està incomplet: hi falta «" + std::string(kNames[i]) + "»");
        }
    }
    if (cut) {
        return Problem("la part " + Quoted(*cut) + " no té la forma nom=valor");
    }

    std::array<double, PartCount> number{};
    for (std::size_t i = Object; i < PartCount; ++i) {
        const std::string_view value = *typed[i];
        const std::string name = "«" + std::string(kNames[i]) + "»";
        const std::optional<long long> n = WholeNumber(value);
        if (i == Trama || i == Feixos) {
            if (!n || (*n != 0 && *n != 1)) {
                return Problem(name + " ha de ser 0 o 1, i és " + Quoted(value));
            }
        } else if (!n) {
            return Problem(name + " ha de ser un nombre enter de píxels, i és " + Quoted(value));
        } else if (*n < -SceneLinkLimit || *n > SceneLinkLimit) {
            return Problem(name + " ha d'estar entre " + std::to_string(-SceneLinkLimit) + " i " +
                           std::to_string(SceneLinkLimit) + ", i és " + Quoted(value));
        }
        number[i] = static_cast<double>(*n);
    }
    SceneSetup setup{number[Object], number[Height], number[Lens],
                     number[Focal],  number[Axis],   {number[Trama] == 1, number[Feixos] == 1}};
    if (std::string rule = BrokenRule(setup); !rule.empty()) {
        return Problem(std::move(rule));
    }
    return {setup, {}};
}

void OpenScene(BenchState& s, const SceneSetup& setup)
{
    InitBench(s);
    s.ObjectX = setup.ObjectX;
    s.ObjectHeight = setup.ObjectHeight;
    s.LensX = setup.LensX;
    s.FocalLength = setup.FocalLength;
    s.AxisY = setup.AxisY;
}

std::string UnlinkableSceneText()
{
    return "Aquesta escena no es pot posar en un enllaç: un enllaç només guarda posicions "
           "d'entre " +
           std::to_string(-SceneLinkLimit) + " i " + std::to_string(SceneLinkLimit) +
           " píxels, i aquesta en té alguna de més lluny.";
}

std::string BadLinkMessageForPage(std::string_view problem)
{
    return "No s'ha pogut obrir l'escena de l'enllaç: " + std::string(problem) +
           ". S'ha obert l'escena inicial.";
}

std::string BadLinkMessageForCommandLine(std::string_view problem)
{
    return "No s'ha pogut obrir l'escena de l'enllaç: " + std::string(problem) + ".";
}

}  // namespace optica
