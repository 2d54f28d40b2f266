/*
 * Turns a scene into link text and back. Writing goes from bench state to setup to text, and
 * yields nothing when a value cannot be kept exactly. Reading gathers the named parts, settles the
 * version, then checks values and fills a setup, or returns the first fault in that order as
 * Catalan text. Both directions share the name tables and the rule on geometry, so the writer
 * refuses a layout the reader would reject. Opening a setup initialises the bench before putting
 * the stored positions in.
 */
#include "bench/scene_link.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace optica {

namespace {

// The parts of a link, in the order it is written: every link has those up to
// Feixos; the second version adds the rest, each only when set.
enum Part {
    Version,
    Object,
    Height,
    Lens,
    Focal,
    Axis,
    Trama,
    Feixos,
    Eines,
    Prediccio,
    Marca,
    Fixat,
    PartCount
};
// Parts below this one are required in either version; those from here on are optional and unknown
// to version 1.
constexpr Part FirstNewPart = Eines;
// Indexed by Part, so an entry out of step would file a value under the wrong name.
constexpr std::array<std::string_view, PartCount> kNames{"v",     "objecte",   "alcada", "lent",
                                                         "focal", "eix",       "trama",  "feixos",
                                                         "eines", "prediccio", "marca",  "fixat"};

// The lesson's tools as "eines" names them.
constexpr std::array<std::string_view, 3> kTools{"mesures", "raig3", "2f"};
// Runs in step with kTools: entry i here is the flag that name i switches.
constexpr std::array<bool SceneOptions::*, 3> kToolFlags{
    &SceneOptions::mesures, &SceneOptions::tercerRaig, &SceneOptions::punts2f};

// The handles as "fixat" names them: by the parts that hold their values.
constexpr std::array<std::string_view, 5> kLockNames{"objecte", "alcada", "lent", "focal", "eix"};
// In step with kLockNames, so "alcada" fixes the tip and "focal" the focus.
constexpr std::array<bool HandleLocks::*, 5> kLockFlags{&HandleLocks::object, &HandleLocks::tip,
                                                        &HandleLocks::lens, &HandleLocks::focus,
                                                        &HandleLocks::axis};

std::string Lowered(std::string_view typed)
{
    std::string out;
    for (char c : typed) {
        // Only ASCII capitals change; the bytes of accented letters pass through untouched,
        // whatever the locale.
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// A name as a person may type it: any case, and "alçada" and "predicció"
// with their accents, written or percent-encoded (which the decoding has
// undone), as a part's name or in a list.
std::string Canonical(std::string_view typed)
{
    std::string name = Lowered(typed);
    // Compared as UTF-8 bytes. The literal is split because "ada" is made of hex digits and would
    // otherwise be read as part of the escape before it.
    if (name ==
        "al\xC3\xA7"
        "ada") {
        return "alcada";
    }
    if (name == "predicci\xC3\xB3") {
        return "prediccio";
    }
    return name;
}

std::optional<Part> PartNamed(std::string_view typed)
{
    const std::string name = Canonical(typed);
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
    // Counted in bytes. Each byte outside printable ASCII becomes its own question mark, so a cut
    // at 24 cannot leave half a character; a typed "ç" shows as two marks.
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
    // A value no digit can have, which Decoded takes as a broken escape.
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
        // The length test comes first so that neither digit is read past the end: a final "%4"
        // gives -1 twice and fails. For "%2C" the digits are 2 and 12, and 2 * 16 + 12 = 44, a
        // comma.
        const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
        // Passes the two digits, while the loop's own step passes the percent sign. Decoded text
        // is not looked at again, so "%2541" becomes "%41" and stays so.
        i += 2;
    }
    return out;
}

// Returns a view into the same characters, so the text behind it has to outlive the result.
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
    // from_chars accepts neither leading blanks nor a plus sign, and has to reach the end of the
    // text, so "+5", "12px" and "3,5" are all refused.
    const auto [at, error] = std::from_chars(first, end, value);
    // Checked ahead of the overflow because from_chars passes over all the digits even when the
    // value does not fit; an overlong number followed by letters is therefore still no number.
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
    // A link holds whole numbers only, so 120.5 is refused rather than rounded: a scene is written
    // exactly or not at all.
    return std::isfinite(v) && v == std::trunc(v) && std::fabs(v) <= SceneLinkLimit;
}

// What a drag could never leave behind, or nothing.
std::string BrokenRule(const SceneSetup& s)
{
    // The gap has to exceed 1: an object at 100 with the lens at 101 is refused, and with the lens
    // at 102 it passes.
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
    // A failed reading has a text and no setup; a successful one has a setup and an empty text.
    return {std::nullopt, std::move(text)};
}

// Which of `names` a comma-separated list holds, each at most once; empty
// items (",," or a trailing comma) are passed by. The fault, or nothing.
template <std::size_t N>
std::string ReadList(std::string_view value, std::string_view part,
                     const std::array<std::string_view, N>& names, std::string_view listed,
                     std::array<bool, N>& found)
{
    // The start may equal the size, which gives one last empty item; the next start is size + 1
    // and ends the loop. An empty value thus finds nothing and is no fault.
    for (std::size_t start = 0; start <= value.size();) {
        std::size_t end = value.find(',', start);
        if (end == std::string_view::npos) {
            end = value.size();
        }
        const std::string_view item = value.substr(start, end - start);
        start = end + 1;
        if (item.empty()) {
            continue;
        }
        // The lookup uses the canonical form, while an unknown item is quoted back as it was
        // typed.
        const std::string name = Canonical(item);
        std::size_t i = 0;
        while (i < N && name != names[i]) {
            ++i;
        }
        const std::string quotedPart = "«" + std::string(part) + "»";
        if (i == N) {
            return quotedPart + " no coneix " + Quoted(item) + " (" + std::string(listed) + ")";
        }
        // The flags last for the whole list, and case is already levelled, so "lent,focal,LENT" is
        // a repeat.
        if (found[i]) {
            return quotedPart + " diu dues vegades «" + std::string(names[i]) + "»";
        }
        found[i] = true;
    }
    return {};
}

// "x,y" in whole pixels within the link's limit.
std::string ReadMarker(std::string_view value, std::optional<BenchPoint>& marker)
{
    // Only the first comma divides: "1,2,3" leaves "2,3" for y, which WholeNumber refuses. With no
    // comma both numbers stay empty and the same message follows.
    const std::size_t comma = value.find(',');
    const std::optional<long long> x =
        comma == std::string_view::npos ? std::nullopt : WholeNumber(value.substr(0, comma));
    const std::optional<long long> y =
        comma == std::string_view::npos ? std::nullopt : WholeNumber(value.substr(comma + 1));
    if (!x || !y) {
        return "«marca» ha de ser dos nombres enters de píxels, x i y, separats per una coma "
               "(com 420,230), i és " +
               Quoted(value);
    }
    for (long long v : {*x, *y}) {
        if (v < -SceneLinkLimit || v > SceneLinkLimit) {
            return "«marca» ha d'estar entre " + std::to_string(-SceneLinkLimit) + " i " +
                   std::to_string(SceneLinkLimit) + ", i és " + Quoted(value);
        }
    }
    // Set only after both coordinates pass, so a fault leaves the caller's marker as it was.
    marker = BenchPoint{static_cast<double>(*x), static_cast<double>(*y)};
    return {};
}

// The second version's parts, those present, into the setup.
std::string ReadNewParts(const std::array<std::optional<std::string_view>, PartCount>& typed,
                         SceneSetup& setup)
{
    // A part that is absent leaves the setup's defaults standing.
    if (typed[Eines]) {
        std::array<bool, kTools.size()> on{};
        std::string fault =
            ReadList(*typed[Eines], kNames[Eines], kTools, "les eines són mesures, raig3 i 2f", on);
        if (!fault.empty()) {
            return fault;
        }
        // Every tool is written, not just those listed, so naming only "raig3" also sets the other
        // two to off.
        for (std::size_t i = 0; i < on.size(); ++i) {
            setup.options.*kToolFlags[i] = on[i];
        }
    }
    if (typed[Prediccio]) {
        const std::optional<long long> n = WholeNumber(*typed[Prediccio]);
        if (!n || (*n != 0 && *n != 1)) {
            return "«prediccio» ha de ser 0 o 1, i és " + Quoted(*typed[Prediccio]);
        }
        setup.options.prediccio = *n == 1;
    }
    // Has to come after `prediccio` is read, as the marker depends on it. Their order in the link
    // does not matter, because all parts were gathered beforehand.
    if (typed[Marca]) {
        if (!setup.options.prediccio) {
            return "«marca» és la marca d'una predicció, i hi falta «prediccio=1»";
        }
        std::string fault = ReadMarker(*typed[Marca], setup.marker);
        if (!fault.empty()) {
            return fault;
        }
    }
    if (typed[Fixat]) {
        std::array<bool, kLockNames.size()> fixed{};
        std::string fault = ReadList(*typed[Fixat], kNames[Fixat], kLockNames,
                                     "es poden fixar objecte, alcada, lent, focal i eix", fixed);
        if (!fault.empty()) {
            return fault;
        }
        for (std::size_t i = 0; i < fixed.size(); ++i) {
            setup.fixed.*kLockFlags[i] = fixed[i];
        }
    }
    return {};
}

// A comma-separated list of the names whose flags are set.
template <typename Owner, std::size_t N>
std::string Listed(const Owner& owner, const std::array<bool Owner::*, N>& flags,
                   const std::array<std::string_view, N>& names)
{
    // Names come out in table order, so equal flags give equal text: measures and 2F points give
    // "mesures,2f". An empty result tells the writer to leave the part out.
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
        if (owner.*flags[i]) {
            out += out.empty() ? "" : ",";
            out += names[i];
        }
    }
    return out;
}

}  // namespace

SceneSetup SetupOf(const BenchState& s, SceneOptions options)
{
    // Filled by position, with locks and marker left empty; the overload taking an exercise adds
    // those.
    return {s.ObjectX, s.ObjectHeight, s.LensX, s.FocalLength, s.AxisY, options, {}, {}};
}

SceneSetup SetupOf(const BenchState& s, SceneOptions options, const Exercise& ex)
{
    SceneSetup setup = SetupOf(s, options);
    setup.fixed = ex.fixed;
    // A marker is carried only with its option on, since the reader refuses one without
    // "prediccio=1".
    if (options.prediccio) {
        setup.marker = ex.prediction.marker;
    }
    return setup;
}

std::optional<std::string> WriteSceneLink(const SceneSetup& setup)
{
    // Has to keep the order of Object to Axis in Part, because the loop below names entry i with
    // kNames[Object + i].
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
    // The marker goes with "Predicció" only.
    const BenchPoint* marker = setup.options.prediccio && setup.marker ? &*setup.marker : nullptr;
    // A marker that cannot be written exactly stops the whole link, rather than being left out
    // unnoticed.
    if (marker != nullptr && !(FitsALink(marker->x) && FitsALink(marker->y))) {
        return std::nullopt;
    }
    const std::string tools = Listed(setup.options, kToolFlags, kTools);
    const std::string fixed = Listed(setup.fixed, kLockFlags, kLockNames);
    // Nothing of the second version's: today's links, for every program.
    const bool second = !tools.empty() || setup.options.prediccio || !fixed.empty();
    // Object 100, height 50, lens 300, focal length 80 and axis 240 with default options give
    // "v=1&objecte=100&alcada=50&lent=300&focal=80&eix=240&trama=0&feixos=1". With measures on,
    // the text starts "v=2" and ends "&eines=mesures".
    std::string link = second ? "v=2" : "v=1";
    for (std::size_t i = 0; i < values.size(); ++i) {
        link += '&';
        link += kNames[Object + i];
        link += '=';
        // FitsALink has already found each value whole, so the cast drops no fraction.
        link += std::to_string(static_cast<int>(values[i]));
    }
    link += "&trama=";
    link += setup.options.trama ? '1' : '0';
    link += "&feixos=";
    link += setup.options.feixos ? '1' : '0';
    if (!tools.empty()) {
        link += "&eines=" + tools;
    }
    if (setup.options.prediccio) {
        link += "&prediccio=1";
    }
    if (marker != nullptr) {
        link += "&marca=" + std::to_string(static_cast<int>(marker->x)) + ',' +
                std::to_string(static_cast<int>(marker->y));
    }
    if (!fixed.empty()) {
        link += "&fixat=" + fixed;
    }
    return link;
}

SceneLinkReading ReadSceneLink(std::string_view link)
{
    // Measured on the link as given: an address before the # counts, and an escape counts as three
    // characters.
    if (link.size() > SceneLinkMaxLength) {
        return Problem("és massa llarg (té més de 1.000 caràcters)");
    }
    // Everything up to the first # is dropped. Text without one is taken as the scene itself,
    // unless "://" shows it to be an address.
    if (const auto hash = link.find('#'); hash != std::string_view::npos) {
        link.remove_prefix(hash + 1);
    } else if (link.find("://") != std::string_view::npos) {
        return Problem("no porta cap escena (l'escena va després del signe #)");
    }
    // The parts gathered below are views into this string, so it has to live until the end of the
    // reading. Decoding precedes splitting, so an escaped "&", "=" or comma separates just like a
    // plain one.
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
    // The first fault as version 2 sees it, held back until the version is known.
    std::optional<std::string> unknown;
    // The same as the first version saw it, to which the new parts are unknown,
    // and a new part written twice, told only once the version is known.
    std::optional<std::string> unknownToFirst;
    std::optional<std::string> newTwice;
    // Kept apart from the other faults so that a version 2 link cut short is first told which
    // required part is missing.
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
        // The end equals the size only for the last part with nothing after it. "&fix" at the very
        // end is held as cut, whereas "&fix&" counts as a malformed part.
        if (equals == std::string_view::npos && end == text.size()) {
            cut = part;  // a link cut short in its last name, most likely
            continue;
        }
        if (equals == std::string_view::npos) {
            if (!unknown) {
                unknown = "la part " + Quoted(part) + " no té la forma nom=valor";
            }
            if (!unknownToFirst) {
                unknownToFirst = unknown;
            }
            continue;
        }
        const std::optional<Part> which = PartNamed(part.substr(0, equals));
        // A part new in version 2 is noted as unknown to version 1 yet still stored, as the
        // version may come later in the text. A name found in no version goes no further.
        if (!which || *which >= FirstNewPart) {
            const std::string problem = "no es coneix la part " + Quoted(part.substr(0, equals));
            if (!unknownToFirst) {
                unknownToFirst = problem;
            }
            if (!which) {
                if (!unknown) {
                    unknown = problem;
                }
                continue;
            }
        }
        const std::string twice =
            "la part «" + std::string(kNames[*which]) + "» hi surt dues vegades";
        // For a new part the repeat has to wait, because under version 1 the part is simply
        // unknown. A repeated old part is wrong whatever the version and ends the reading at once.
        if (typed[*which] && *which >= FirstNewPart) {
            if (!newTwice) {
                newTwice = twice;
            }
            continue;
        }
        if (typed[*which]) {
            return Problem(twice);
        }
        // Only the first "=" divides, so any later one belongs to the value.
        typed[*which] = part.substr(equals + 1);
    }

    // Without a version the text is judged as version 1 would judge it. A lone word such as "hola"
    // was held as cut, so it is quoted back as lacking the name=valor form.
    if (!typed[Version]) {
        if (unknownToFirst || cut) {
            return Problem(unknownToFirst
                               ? *unknownToFirst
                               : "la part " + Quoted(*cut) + " no té la forma nom=valor");
        }
        return Problem("no diu de quina versió és (hi falta «v=1»)");
    }
    const std::optional<long long> version = WholeNumber(*typed[Version]);
    if (!version || *version < 1) {
        return Problem("la versió " + Quoted(*typed[Version]) + " no existeix");
    }
    // Told ahead of the unknown parts, which a newer version may well define. A version number too
    // large to hold was clamped to the maximum and lands here too.
    if (*version > SceneLinkVersion) {
        return Problem("és d'una versió més nova del programa (v=" + std::to_string(*version) +
                       "), que aquesta no sap llegir");
    }
    // The same "eines=mesures" is refused under v=1 and read under v=2.
    if (*version == 1 && unknownToFirst) {
        return Problem(*unknownToFirst);
    }
    if (unknown) {
        return Problem(*unknown);
    }
    if (newTwice) {
        return Problem(*newTwice);
    }
    // Once past this loop each required part has a value, so the dereferences below are valid.
    for (std::size_t i = 0; i < FirstNewPart; ++i) {
        if (!typed[i]) {
            return Problem("està incomplet: hi falta «" + std::string(kNames[i]) + "»");
        }
    }
    if (cut) {
        return Problem("la part " + Quoted(*cut) + " no té la forma nom=valor");
    }

    // Indexed by Part; the loop starts at Object, so the slot for Version keeps its 0.
    std::array<double, FirstNewPart> number{};
    for (std::size_t i = Object; i < FirstNewPart; ++i) {
        const std::string_view value = *typed[i];
        const std::string name = "«" + std::string(kNames[i]) + "»";
        const std::optional<long long> n = WholeNumber(value);
        // The number is tested, not its spelling, so "01" counts as 1.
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
    SceneSetup setup{
        number[Object], number[Height], number[Lens], number[Focal], number[Axis], {}, {}, {}};
    setup.options.trama = number[Trama] == 1;
    setup.options.feixos = number[Feixos] == 1;
    // On a fault the setup may be partly filled, but it is local and dropped here, so no half-read
    // scene gets out.
    if (std::string fault = ReadNewParts(typed, setup); !fault.empty()) {
        return Problem(std::move(fault));
    }
    // Each value can be in range and the whole still impossible, as with the object at 300 and the
    // lens at 200, so the rule waits for the complete setup.
    if (std::string rule = BrokenRule(setup); !rule.empty()) {
        return Problem(std::move(rule));
    }
    return {setup, {}};
}

void OpenScene(BenchState& s, const SceneSetup& setup)
{
    // Comes first, or its starting values would replace the five from the setup. The options are
    // not applied here, since the bench state does not hold them; the caller takes them from the
    // setup.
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

void OpenScene(BenchState& s, Exercise& ex, const SceneSetup& setup)
{
    OpenScene(s, setup);
    // Replaced whole, so nothing of the previous exercise lasts into the opened scene; the link
    // supplies only the locks and the marker.
    ex = Exercise{};
    ex.fixed = setup.fixed;
    ex.prediction.marker = setup.marker;
}

std::string BadLinkMessageForPage(std::string_view problem)
{
    // The reader's faults are clauses without a final stop, made to fit after this opening; the
    // stop is added here.
    return "No s'ha pogut obrir l'escena de l'enllaç: " + std::string(problem) +
           ". S'ha obert l'escena inicial.";
}

std::string BadLinkMessageForCommandLine(std::string_view problem)
{
    // Leaves out the initial scene, which only the page's message says was opened.
    return "No s'ha pogut obrir l'escena de l'enllaç: " + std::string(problem) + ".";
}

}  // namespace optica
