/*
 * Plays random user actions on the bench and checks, after each, rules that the handlers, the
 * drawing, the scene in words and the scene links must keep. Start builds a scene, often an
 * extreme one; NextEvent chooses an event to suit the current state without changing it; Apply
 * carries it out, redraws where asked and compares the state with a copy from before. Drawing goes
 * to a recording surface, whose calls are then examined as data. Random choices come from a
 * ChoiceSource, so the same choices given to a new harness replay the same run. Start must come
 * first, and a broken rule leaves as a Violation.
 */
#include "event_harness.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "bench/scene_description.h"
#include "bench/scene_link.h"
#include "bench/thin_lens.h"
#include "drawing/bench_layers.h"
#include "drawing/draw_bench.h"
#include "drawn_words.h"
#include "interaction/handle_slider.h"
#include "interaction/key_step.h"
#include "interaction/pointer_handling.h"

namespace optica::fuzz {

using test::RecordingSurface;
using Op = RecordingSurface::Op;

namespace {

// Pointer positions stay whole pixels within this distance of the origin.
constexpr std::int64_t kFar = 1'000'000;
// The number of latest events kept for a failure report; older ones are dropped.
constexpr std::size_t kHistory = 12;

// The array must not be empty: Below needs a bound above zero and answers with an index from 0 to
// N - 1.
template <typename T, std::size_t N>
T PickOf(ChoiceSource& src, const std::array<T, N>& values)
{
    return values[src.Below(static_cast<std::uint32_t>(N))];
}

// Clamps before rounding, because llround has no defined result for a value that its type cannot
// hold. So 2.5 becomes 3, 5e9 becomes 1'000'000, and an infinity or NaN becomes 0.
std::int64_t Whole(double v)
{
    if (!std::isfinite(v)) {
        return 0;
    }
    const double clamped = std::fmax(-double(kFar), std::fmin(double(kFar), v));
    return static_cast<std::int64_t>(std::llround(clamped));
}

// An x the pointer might take: near a handle (inside, on and just past the
// 5-pixel band), at a drag limit, in the window, or far off.
std::int64_t PickX(ChoiceSource& src, const BenchState& s)
{
    std::int64_t anchor = 0;
    // Rolls 11 and 12 fall to the default, so together with case 7 three rolls in thirteen aim
    // inside the window.
    switch (src.Below(13)) {
    case 0: anchor = Whole(s.ObjectX); break;
    case 1: anchor = Whole(s.LensX); break;
    case 2: anchor = Whole(s.LensX + s.FocalLength); break;
    case 3: anchor = Whole(s.LensX - s.FocalLength); break;
    // This and the next are the places where the object and the lens would be one pixel apart,
    // just short of the gap of more than one pixel that CheckState demands. The jitter below
    // reaches both sides of that edge.
    case 4: anchor = Whole(s.LensX - 1); break;
    case 5: anchor = Whole(s.ObjectX + 1); break;
    case 6: anchor = s.ImageX ? Whole(*s.ImageX) : 0; break;
    case 7: anchor = src.Between(-10, 600); break;
    case 8: anchor = src.OneIn(2) ? -kFar : kFar; break;
    case 9: anchor = src.Between(-kFar, kFar); break;
    case 10: anchor = src.Between(-40'000, 40'000); break;
    default: anchor = src.Between(-10, 600); break;
    }
    return anchor + src.Between(-6, 6);
}

// The vertical counterpart of PickX, with the same jitter: anchors on the axis, at the object's
// and the image's tips, in the window or far off.
std::int64_t PickY(ChoiceSource& src, const BenchState& s)
{
    std::int64_t anchor = 0;
    switch (src.Below(10)) {
    case 0: anchor = Whole(s.AxisY); break;
    case 1: anchor = Whole(ObjectTipY(s)); break;
    case 2: anchor = s.ImageTipY; break;
    case 3: anchor = src.Between(-10, 330); break;
    case 4: anchor = src.OneIn(2) ? -kFar : kFar; break;
    case 5: anchor = src.Between(-kFar, kFar); break;
    // With the jitter the upper case gives 32'751 to 32'763, so that y plus 10 falls on both sides
    // of the largest 16-bit value, 32'767.
    case 6: anchor = src.OneIn(2) ? -32'768 - 10 : 32'767 - 10; break;  // hint y limits
    case 7: anchor = src.Between(-40'000, 40'000); break;
    default: anchor = src.Between(-10, 330); break;
    }
    return anchor + src.Between(-6, 6);
}

// Both limits are exact as floats, so the comparison itself rounds nothing. NaN and infinities
// fail at the first test.
bool IsWhole16(float v)
{
    return std::isfinite(v) && v == std::trunc(v) &&
           v >= std::numeric_limits<std::int16_t>::min() &&
           v <= std::numeric_limits<std::int16_t>::max();
}

bool IsFlag(int v)
{
    return v == 0 || v == 1;
}

// Only builds the text; the caller wraps it in a Violation. A log given with it is added one call
// per line, to show the whole redraw that broke the rule.
std::string Fail(const std::string& what, const std::vector<std::string>& log = {})
{
    std::ostringstream out;
    out << what;
    if (!log.empty()) {
        out << "\n  redraw:";
        for (const auto& line : log) {
            out << "\n    " << line;
        }
    }
    return out.str();
}

// The five values that a user can change. Image and hint fields are left out, because a redraw or
// a hover may change them while the bench stays as it is. Comparison is exact: a value nobody
// touched must be the very same double.
struct Geometry {
    double axisY, lensX, objectX, objectHeight, focalLength;
    friend bool operator==(const Geometry&, const Geometry&) = default;
};

Geometry GeometryOf(const BenchState& s)
{
    return {s.AxisY, s.LensX, s.ObjectX, s.ObjectHeight, s.FocalLength};
}

// Lets Apply demand that one move or key step changes one value at most.
int ChangedFields(const Geometry& a, const Geometry& b)
{
    return int{a.axisY != b.axisY} + int{a.lensX != b.lensX} + int{a.objectX != b.objectX} +
           int{a.objectHeight != b.objectHeight} + int{a.focalLength != b.focalLength};
}

// Gives the drag flags a fixed order, so that copies from before and after an event can be
// compared place by place. DragAxis is turned into an int to fit in with the others.
std::array<int, 5> Flags(const BenchState& s)
{
    return {s.DragHeight, s.DragObject, s.DragLens, s.DragFocus, int{s.DragAxis}};
}

// Counts a flag as set only at exactly 1; other values are left for CheckState to report.
bool AnyFlag(const BenchState& s)
{
    for (int f : Flags(s)) {
        if (f == 1) {
            return true;
        }
    }
    return false;
}

// A link as people and programs hand them on: the scene's own (empty: the
// harness writes it), or a written one edited, cut or garbled, or noise.
std::string PickLink(ChoiceSource& src, const BenchState& s)
{
    // Of eight rolls, one gives the scene's own link, one gives noise and six go on to a written
    // link that is edited below.
    const std::uint32_t kind = src.Below(8);
    if (kind == 0) {
        return {};
    }
    std::string link;
    if (kind == 1) {
        // Bytes of any value, sometimes beyond the longest link read.
        const auto length =
            static_cast<std::size_t>(src.OneIn(8) ? src.Between(990, 1100) : src.Between(0, 120));
        for (std::size_t i = 0; i < length; ++i) {
            link += static_cast<char>(src.Below(256));
        }
        return link;
    }
    // The scene as it stands, which may lie far off, or one in the window.
    SceneSetup setup = SetupOf(s, {src.OneIn(2), src.OneIn(2)});
    // Half of the time all five values are replaced by ones near the window's size. The object is
    // put 2 to 600 pixels left of the lens, which keeps the gap the bench demands.
    if (src.OneIn(2)) {
        setup.LensX = double(src.Between(0, 563));
        setup.ObjectX = setup.LensX - double(src.Between(2, 600));
        setup.FocalLength = double(src.Between(1, 600));
        setup.AxisY = double(src.Between(0, 316));
        setup.ObjectHeight = double(src.Between(-316, 316));
    }
    // May put the object to the right of the lens, so that links with an impossible scene are read
    // too.
    if (src.OneIn(8)) {
        setup.ObjectX = double(src.Between(-40'000, 40'000));
    }
    // Put together by hand, because WriteSceneLink gives no link for a scene beyond its limit, and
    // such links have to be tried as well.
    link = "v=1&objecte=" + std::to_string(Whole(setup.ObjectX)) +
           "&alcada=" + std::to_string(Whole(setup.ObjectHeight)) +
           "&lent=" + std::to_string(Whole(setup.LensX)) +
           "&focal=" + std::to_string(Whole(setup.FocalLength)) +
           "&eix=" + std::to_string(Whole(setup.AxisY)) +
           "&trama=" + (setup.options.trama ? "1" : "0") +
           "&feixos=" + (setup.options.feixos ? "1" : "0");
    if (src.OneIn(2)) {
        // An exercise: some of the second version's parts, well formed or near it.
        link[2] = '2';
        static constexpr std::array<std::string_view, 4> kTools{"mesures", "raig3", "2f", "lupa"};
        static constexpr std::array<std::string_view, 6> kLocks{"objecte", "alcada", "lent",
                                                                "focal",   "eix",    "EIX"};
        // Takes each name with a chance of one in three and joins them with commas, as in
        // "mesures,2f". If none is taken, the part stands in the link with an empty value.
        const auto list = [&](auto names) {
            std::string items;
            for (const std::string_view name : names) {
                if (src.OneIn(3)) {
                    items += (items.empty() ? "" : ",") + std::string(name);
                }
            }
            return items;
        };
        if (src.OneIn(2)) {
            link += "&eines=" + list(kTools);
        }
        if (src.OneIn(2)) {
            link += std::string("&prediccio=") + (src.OneIn(4) ? "0" : "1");
        }
        if (src.OneIn(2)) {
            link += "&marca=" + std::to_string(src.Between(-40'000, 40'000)) + "," +
                    std::to_string(src.Between(-100, 400));
        }
        if (src.OneIn(2)) {
            link += "&fixat=" + list(kLocks);
        }
    }
    // What typing, mail programs and editing by hand do to a link.
    static constexpr std::string_view kTyped = "0123456789-=&%#v.+ aeilnostxzAFC\xC3\xA7";
    const auto edits = src.Below(5);
    for (std::uint32_t i = 0; i < edits; ++i) {
        // The position may be one past the last character, so text can be added at the end. The
        // extra one also keeps the bound above zero when an earlier edit has cut the link to
        // nothing.
        const auto at =
            static_cast<std::size_t>(src.Below(static_cast<std::uint32_t>(link.size() + 1)));
        // Picks a single byte, so one half of the two-byte letter at the end of kTyped can land in
        // the link alone and make it invalid UTF-8.
        const char typed = kTyped[src.Below(static_cast<std::uint32_t>(kTyped.size()))];
        switch (src.Below(5)) {
        case 0: link.insert(at, 1, typed); break;
        // Can leave nothing at all. If no later edit or prefix adds text, Apply then takes the
        // empty link for the scene's own.
        case 1: link = link.substr(0, at); break;
        case 2:
            // There is no character to replace when the position is the link's end.
            if (at < link.size()) {
                link[at] = typed;
            }
            break;
        case 3:
            if (at < link.size()) {
                link.erase(at, 1);
            }
            break;
        // Repeats the tail: "v=1" with position 1 becomes "v=1=1".
        default: link += link.substr(at); break;  // a part twice
        }
    }
    // Comes after the edits, so the prefix itself stays whole.
    if (src.OneIn(4)) {
        link = (src.OneIn(2) ? "https://escola.cat/optica/#" : "#") + link;
    }
    return link;
}

}  // namespace

// Both ends are included, and lo must not be above hi: Between(-6, 6) has a span of 13.
std::int64_t ChoiceSource::Between(std::int64_t lo, std::int64_t hi)
{
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    if (span <= std::numeric_limits<std::uint32_t>::max()) {
        return lo + Below(static_cast<std::uint32_t>(span));
    }
    // A span too wide for one draw takes two, joined into 64 bits and reduced by the remainder.
    // The slight unevenness does not matter for choosing test values.
    const std::uint64_t wide = (std::uint64_t{Below(0xFFFFFFFFu)} << 32) | Below(0xFFFFFFFFu);
    return lo + static_cast<std::int64_t>(wide % span);
}

// The bound must be above zero, or bound - 1 would wrap round to the largest value. The standard
// leaves the distribution's method to the library, so a seed is sure to replay only with the same
// standard library.
std::uint32_t SeededSource::Below(std::uint32_t bound)
{
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine_);
}

std::uint32_t ByteSource::Below(std::uint32_t bound)
{
    // As few bytes as the bound needs; past the end every choice is 0.
    std::uint32_t value = 0;
    // A bound of 256 has a reach of 255 and takes one byte; 257 has a reach of 256 and takes two;
    // a bound of 1 takes none and gives 0. Small choices thus use up little of the input.
    for (std::uint32_t reach = bound - 1; reach != 0; reach >>= 8) {
        value = (value << 8) | (pos_ < size_ ? data_[pos_] : 0u);
        // Moves on past the end as well; the test before each read keeps the position from being
        // used there.
        ++pos_;
    }
    return value % bound;
}

std::string Describe(const Event& e)
{
    static constexpr std::array<std::string_view, 8> kNames{
        "down", "move", "up", "paint", "toggle-trama", "toggle-feixos", "key", "link"};
    std::ostringstream out;
    // The names stand in the order of EventKind's values, so a new kind must be added to the list
    // at the same place.
    out << kNames[static_cast<std::size_t>(e.kind)];
    // Other kinds carry a position too, but Apply does not use it, so it is left out of the
    // report.
    if (e.kind == EventKind::Down || e.kind == EventKind::Move) {
        out << ' ' << e.x << ',' << e.y;
    }
    if (e.kind == EventKind::Key) {
        out << ' ' << e.handle << " key " << static_cast<int>(e.key) << (e.shift ? " shift" : "")
            << ' ' << e.step;
    }
    if (e.kind == EventKind::Link) {
        out << " \"";
        // Taken as unsigned, so that the shift below gives a table index from 0 to 15 even for
        // bytes above 127. Byte C3 is written as \xc3.
        for (unsigned char c : e.link) {
            if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
                out << c;
            } else {
                out << "\\x" << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 15];
            }
        }
        out << '"';
    }
    return out.str();
}

std::string Describe(const BenchState& s)
{
    std::ostringstream out;
    // 17 significant digits are enough to restore a double exactly, so a reported scene can be
    // rebuilt without rounding.
    out.precision(17);
    out << "AxisY " << s.AxisY << ", LensX " << s.LensX << ", ObjectX " << s.ObjectX
        << ", ObjectHeight " << s.ObjectHeight << ", FocalLength " << s.FocalLength << ", ImageX ";
    if (s.ImageX) {
        out << *s.ImageX;
    } else {
        out << "none";
    }
    out << ", ImageTipY " << s.ImageTipY << ", flags h" << s.DragHeight << " o" << s.DragObject
        << " l" << s.DragLens << " f" << s.DragFocus << " a" << s.DragAxis << ", hint "
        << s.HintVisible << " at " << s.HintX << ',' << s.HintY;
    return out.str();
}

// Builds a new scene from choices weighted towards the extremes, then does what a window does when
// it is first shown: paint once and tell the scene. It may throw a Violation, as Apply may.
void EventHarness::Start(ChoiceSource& src)
{
    state_ = BenchState{};
    InitBench(state_);
    BenchState& s = state_;

    constexpr std::array<std::int64_t, 4> kSmallFocal{1, 2, 3, 100};
    // Two rolls in four fall to the default, so half of the sessions have a very long focal
    // length.
    switch (src.Below(4)) {
    case 0: s.FocalLength = double(PickOf(src, kSmallFocal)); break;
    case 1: s.FocalLength = double(src.Between(1, 400)); break;
    default: s.FocalLength = double(src.Between(10'000, kFar)); break;  // large
    }
    switch (src.Below(3)) {
    case 0: s.LensX = 300; break;
    case 1: s.LensX = double(src.Between(0, 563)); break;
    default: s.LensX = double(src.Between(-kFar, kFar)); break;
    }
    // Mostly on or one pixel either side of the left focal point, where the
    // image runs off to the far distance or vanishes.
    switch (src.Below(6)) {
    // With the lens at 300 and a focal length of 100, these three put the object at 199, 201 and
    // 200.
    case 0: s.ObjectX = s.LensX - s.FocalLength - 1; break;
    case 1: s.ObjectX = s.LensX - s.FocalLength + 1; break;
    case 2: s.ObjectX = s.LensX - s.FocalLength; break;
    // Two pixels is the closest whole distance that the bench allows.
    case 3: s.ObjectX = s.LensX - 2; break;
    case 4: s.ObjectX = s.LensX - double(src.Between(2, 2 * kFar)); break;
    default: s.ObjectX = 100; break;
    }
    // Some combinations break the gap: a focal length of 1 in the second case puts the object on
    // the lens itself, and the fixed 100 may lie right of the lens. The object then goes to the
    // nearest allowed whole pixel.
    if (!(s.LensX - s.ObjectX > 1)) {
        s.ObjectX = s.LensX - 2;
    }
    switch (src.Below(5)) {
    case 0: s.ObjectHeight = 0; break;
    case 1: s.ObjectHeight = double(src.Between(-400, 400)); break;
    case 2: s.ObjectHeight = double(src.Between(-kFar, kFar)); break;
    default: s.ObjectHeight = src.OneIn(2) ? 50 : -50; break;
    }
    switch (src.Below(3)) {
    case 0: s.AxisY = 175; break;
    case 1: s.AxisY = double(src.Between(0, 316)); break;
    default: s.AxisY = double(src.Between(-kFar, kFar)); break;
    }
    // The rays are on in two sessions of three, since the checks on dotted lines and on the rays'
    // meeting point need them.
    surface_.SetChecked(MenuOption::Trama, src.OneIn(3));
    surface_.SetChecked(MenuOption::Feixos, !src.OneIn(3));
    // Alternates from session to session instead of being drawn, so it uses up no choice. It is
    // off in a harness's first session and on in its second.
    surface_.SetChecked(MenuOption::TercerRaig, starts_++ % 2 == 1);
    surface_.SetMousePointer(MousePointer::Default);
    surface_.ClearCalls();
    history_.clear();
    // Makes sure that the starting scene keeps the rules itself, so that a later violation can be
    // put down to an event.
    CheckState();
    // The window paints once when it is shown, and tells the scene.
    Redraw();
    // A new teller, so that nothing told in the previous session is compared with this scene.
    teller_ = SceneTeller{};
    Tell(false);
}

// Of a hundred rolls, 22 press, 60 move, 11 release, 2 repaint, 2 toggle an option, 1 handles a
// link and 2 press a key. Moves prevail so that a drag has many steps, and as presses outnumber
// releases, some come while a drag is still on.
Event EventHarness::NextEvent(ChoiceSource& src) const
{
    Event e;
    const std::uint32_t roll = src.Below(100);
    if (roll < 22) {
        e.kind = EventKind::Down;
    } else if (roll < 82) {
        e.kind = EventKind::Move;
    } else if (roll < 93) {
        e.kind = EventKind::Up;
    } else if (roll < 95) {
        e.kind = EventKind::Paint;
    } else if (roll < 97) {
        e.kind = src.OneIn(2) ? EventKind::ToggleTrama : EventKind::ToggleFeixos;
    } else if (roll < 98) {
        e.kind = EventKind::Link;
        e.link = PickLink(src, state_);
    } else {
        e.kind = EventKind::Key;
        e.handle = static_cast<int>(src.Below(static_cast<std::uint32_t>(HandleOrder.size())));
        const Handle h = HandleOrder[static_cast<std::size_t>(e.handle)];
        e.key = static_cast<SliderKey>(src.Below(8));
        e.shift = src.OneIn(3);
        // The step is worked out here and kept in the event, so Apply uses the very number that a
        // failure report prints.
        std::optional<double> step = StepForKey(state_, h, e.key, e.shift);
        if (!step) {
            // Not a key of this handle: an arrow along it instead.
            const bool vertical = OrientationOf(h) == Orientation::Vertical;
            e.key = vertical ? (src.OneIn(2) ? SliderKey::Up : SliderKey::Down)
                             : (src.OneIn(2) ? SliderKey::Left : SliderKey::Right);
            step = StepForKey(state_, h, e.key, e.shift);
        }
        // If the arrow has no step either, the event becomes a step of zero.
        e.step = step.value_or(0.0);
    }
    // Drawn for every kind, though Apply passes them on only for presses and moves.
    e.x = static_cast<float>(PickX(src, state_));
    e.y = static_cast<float>(PickY(src, state_));
    return e;
}

// Clears the record first, because CheckRedraw judges all recorded calls as one redraw. What
// follows the check only counts which cases came up.
void EventHarness::Redraw()
{
    surface_.ClearCalls();
    DrawBench(state_, surface_);
    CheckRedraw();
    ++coverage_.redraws;
    for (const auto& t : surface_.Texts()) {
        coverage_.hints += std::uint64_t{t.text == HintText};
    }
    bool image = false;
    for (const auto& seg : surface_.Segments()) {
        coverage_.dottedConstructions += std::uint64_t{seg.style == DrawStyle::Dotted};
        // The image arrow is recognised as CheckRedraw does it: a red line drawn without a colour
        // of its own.
        image = image || (!seg.explicitColour && seg.colour == Red);
    }
    if (image) {
        ++coverage_.images;
        // A tip at either end of the 16-bit range was most likely held there; such images are
        // counted apart, because CheckThreeRaysMeet passes over them.
        coverage_.tipsAtInt16Limit +=
            std::uint64_t{state_.ImageTipY == std::numeric_limits<std::int16_t>::max() ||
                          state_.ImageTipY == std::numeric_limits<std::int16_t>::min()};
    }
}

// Has the current scene told in words and checks the whole text, the sentence about the change,
// and the agreement of both with a drawing. Pass true right after a menu toggle: the change must
// then begin with the name of an option.
void EventHarness::Tell(bool toggled)
{
    const SceneNews news = teller_.Tell(state_, surface_);
    if (!news.whole.starts_with("Objecte a ")) {
        throw Violation("the scene in words does not start with the object: " + news.whole);
    }
    // One short sentence, never the whole paragraph again.
    if (news.change.size() > 200) {
        throw Violation("a change told at length: " + news.change);
    }
    // The reverse is allowed: the whole text may change without a sentence about it.
    if (!news.wholeChanged && !news.change.empty()) {
        throw Violation("a change told where the scene's words did not change: " + news.change);
    }
    if (toggled && !news.change.starts_with("Trama ") && !news.change.starts_with("Feixos ")) {
        throw Violation("a toggle told as: " + news.change);
    }
    // A redraw of the scene told, on a surface of its own, kept to save its
    // allocations; the grid, which has no say in the image, left off.
    BenchState drawn = state_;
    picture_.SetChecked(MenuOption::Feixos, surface_.IsChecked(MenuOption::Feixos));
    picture_.ClearCalls();
    DrawBench(drawn, picture_);
    // An empty answer means agreement; otherwise it says what differs and goes into the message.
    if (const std::string wrong = test::WordsDisagreeWithDrawing(news.whole, picture_);
        !wrong.empty()) {
        throw Violation("the words disagree with the picture, " + wrong + ": " + news.whole);
    }
    coverage_.changesTold += std::uint64_t{!news.change.empty()};
}

// Works in a fixed order: note the state, run the handler with the checks that need its return
// value, check the state's own rules, then compare before with after. A Violation leaves the
// harness in the middle of the event, so go on only after a new Start.
void EventHarness::Apply(const Event& e)
{
    // Recorded before anything can throw, so that the failing event is the last in the history.
    history_.push_back(e);
    if (history_.size() > kHistory) {
        history_.pop_front();
    }
    // These copies must be taken before the handler runs, since it changes state_ in place.
    const Geometry before = GeometryOf(state_);
    const std::array<int, 5> flagsBefore = Flags(state_);
    const bool wasDragging = AnyFlag(state_);
    const int hintBefore = state_.HintVisible;
    // From here on the surface's redraw count belongs to this event alone.
    surface_.ClearCalls();

    switch (e.kind) {
    case EventKind::Down: MouseDown(state_, surface_, e.x, e.y); break;
    case EventKind::Up: MouseUp(state_, surface_); break;
    case EventKind::Move:
        // MouseMove answers whether a redraw is due and leaves the drawing to its caller. A false
        // answer is accepted only during a drag, for a step that was refused and left the bench as
        // it was.
        if (MouseMove(state_, surface_, e.x, e.y)) {
            if (surface_.Redraws() != 0) {
                throw Violation(
                    "MouseMove drew by itself instead of leaving the redraw to its caller");
            }
            Redraw();
        } else {
            if (!wasDragging) {
                throw Violation("a hover move asked for no redraw");
            }
            if (GeometryOf(state_) != before) {
                throw Violation("a refused drag step changed the bench");
            }
            ++coverage_.refusedSteps;
        }
        break;
    case EventKind::Paint: Redraw(); break;
    case EventKind::Key: {
        const MousePointer shape = surface_.GetMousePointer();
        const Handle h = HandleOrder[static_cast<std::size_t>(e.handle)];
        // Read before the step, because moving the handle changes the state from which the range
        // is worked out.
        const SliderRange range = RangeOf(state_, h);
        const bool moved = KeyStep(state_, surface_, h, e.step);
        // Home and End go to the drag rules' last whole pixel, which a drag
        // accepts (the bench's values are whole pixels here).
        if ((e.key == SliderKey::Home || e.key == SliderKey::End) && !wasDragging) {
            const std::optional<double> limit = e.key == SliderKey::Home ? range.min : range.max;
            // The step must count as a move even if the handle already stood at its limit. A
            // missing limit is a violation too, since these keys have nowhere else to go.
            if (!moved || !limit || SliderValue(state_, h) != *limit) {
                throw Violation("Home or End did not take the handle to its drag limit");
            }
            ++coverage_.keysToALimit;
        }
        if (surface_.Redraws() != 0) {
            throw Violation(
                "a key step drew by itself instead of leaving the redraw to its caller");
        }
        if (moved) {
            Redraw();
        }
        if (surface_.GetMousePointer() != shape) {
            throw Violation("a key step changed the pointer's shape");
        }
        // All or nothing: a refused step may not even hide the hint.
        if (!moved && (GeometryOf(state_) != before || state_.HintVisible != hintBefore ||
                       Flags(state_) != flagsBefore)) {
            throw Violation("a refused key step changed the bench, the hint or a flag");
        }
        // While the pointer holds a handle, keys have to be refused, or two inputs would move the
        // bench at once.
        if (wasDragging && moved) {
            throw Violation("a key step moved a handle during a pointer drag");
        }
        // Told after refused steps too, which checks that words and picture still agree.
        Tell(false);
        ++coverage_.keySteps;
        coverage_.refusedKeySteps += std::uint64_t{!moved};
        break;
    }
    case EventKind::Link:
        if (e.link.empty()) {
            CheckOwnLink();
        } else {
            // Needed for the counts alone; the checks are in CheckLinkReading, which throws before
            // a faulty reading is counted.
            const bool read = ReadSceneLink(e.link).setup.has_value();
            CheckLinkReading(e.link);
            coverage_.linksRead += std::uint64_t{read};
            coverage_.linksRefused += std::uint64_t{!read};
        }
        break;
    case EventKind::ToggleTrama:
    case EventKind::ToggleFeixos: {
        const MenuOption item =
            e.kind == EventKind::ToggleTrama ? MenuOption::Trama : MenuOption::Feixos;
        // The harness flips the check mark itself, and the redraw that follows shows the option's
        // effect.
        surface_.SetChecked(item, !surface_.IsChecked(item));
        Redraw();
        Tell(true);
        break;
    }
    }
    // During a drag nothing is told at each step; the words come once, on release.
    if (e.kind == EventKind::Up) {
        Tell(false);
    }
    CheckState();

    const Geometry after = GeometryOf(state_);
    const std::array<int, 5> flagsAfter = Flags(state_);
    switch (e.kind) {
    case EventKind::Down: {
        // A press only takes hold of a handle; the bench may first change with a later move.
        if (surface_.Redraws() != 0 || after != before || state_.HintVisible != hintBefore) {
            throw Violation("a press redrew or changed the bench or the hint");
        }
        int raised = 0;
        // A press may find a flag already set, when the release before it is missing. Going from
        // 0,1,0,0,0 to 0,1,1,0,0 is accepted; losing the first flag or gaining two is not.
        for (std::size_t i = 0; i < flagsAfter.size(); ++i) {
            if (flagsBefore[i] == 1 && flagsAfter[i] != 1) {
                throw Violation("a press cleared a drag flag");
            }
            // Cleared flags have thrown above, so any difference left is a flag newly set.
            raised += int{flagsAfter[i] != flagsBefore[i]};
        }
        if (raised > 1) {
            throw Violation("a press raised more than one drag flag");
        }
        break;
    }
    case EventKind::Up:
        if (surface_.Redraws() != 0 || after != before || state_.HintVisible != hintBefore ||
            AnyFlag(state_) || surface_.GetMousePointer() != MousePointer::Default) {
            throw Violation(
                "a release must clear every flag, restore the default cursor and draw nothing");
        }
        break;
    case EventKind::Move:
        if (ChangedFields(before, after) > 1) {
            throw Violation("one move changed more than one bench value");
        }
        if (flagsAfter != flagsBefore) {
            throw Violation("a move changed a drag flag");
        }
        // Holds for refused steps as well as accepted ones.
        if (wasDragging && state_.HintVisible != 0) {
            throw Violation("a drag step left the hint visible");
        }
        // A drag step that ends where it began was accepted, but is not counted, because the bench
        // did not change.
        coverage_.acceptedSteps += std::uint64_t{wasDragging && after != before};
        break;
    case EventKind::Key:
        if (ChangedFields(before, after) > 1) {
            throw Violation("one key step changed more than one bench value");
        }
        // Flags set by a pointer drag may stay; without a drag, none may be left behind by the
        // key.
        if (!wasDragging && AnyFlag(state_)) {
            throw Violation("a key step left a drag flag set");
        }
        break;
    // Repaints, toggles and links end here. Link events open scenes only into copies, so they must
    // leave the bench alone too.
    default:
        if (after != before) {
            throw Violation("a repaint or menu toggle changed the bench");
        }
        break;
    }
}

// The rules that hold between any two events, whatever came before. Start and Apply both call it.
void EventHarness::CheckState() const
{
    const BenchState& s = state_;
    for (double v : {s.AxisY, s.LensX, s.ObjectX, s.ObjectHeight, s.FocalLength, s.HintX}) {
        if (!std::isfinite(v)) {
            throw Violation("a bench value is not finite");
        }
    }
    if (s.ImageX && !std::isfinite(*s.ImageX)) {
        throw Violation("ImageX is not finite");
    }
    // With the lens at 300 the object may stand at 298, a gap of 2, but not at 299, where the gap
    // is exactly 1.
    if (!(s.LensX - s.ObjectX > 1)) {
        throw Violation("the object is no longer more than one pixel left of the lens");
    }
    if (!(s.FocalLength > 0)) {
        throw Violation("the focal length is no longer positive");
    }
    for (int f : Flags(s)) {
        if (!IsFlag(f)) {
            throw Violation("a drag flag holds something other than 0 or 1");
        }
    }
    if (!IsFlag(s.HintVisible)) {
        throw Violation("HintVisible holds something other than 0 or 1");
    }
}

// Judges one redraw from its recorded calls: first the order of the calls, then the number and
// colour of the lines, then the image arrow, the labels and hint, and last the dotted lines.
// Redraw must have cleared the record before drawing.
void EventHarness::CheckRedraw()
{
    const BenchState& s = state_;
    const auto& calls = surface_.calls();
    // Builds the exception but does not throw it. The log goes with it, so a report shows all the
    // calls of the redraw.
    const auto fail = [&](const std::string& what) {
        return Violation(Fail(what, surface_.Log()));
    };

    if (calls.empty() || calls.front().op != Op::Cls || surface_.Redraws() != 1) {
        throw fail("a redraw must start with one cls and hold no other");
    }
    for (const auto& c : calls) {
        // Cursor and check marks belong to the handlers and the menu, so drawing has to leave them
        // alone.
        if (c.op == Op::Pointer || c.op == Op::Check) {
            throw fail("a redraw touched the cursor or a check mark");
        }
        if (c.op == Op::Line && !(std::isfinite(c.x1) && std::isfinite(c.y1) &&
                                  std::isfinite(c.x2) && std::isfinite(c.y2))) {
            throw fail("a segment has a coordinate that is not finite");
        }
        // For these two calls the one coordinate is recorded in x1, for CurrentY as well.
        if ((c.op == Op::CurrentX || c.op == Op::CurrentY) && !std::isfinite(c.x1)) {
            throw fail("a text position is not finite");
        }
    }

    // Dotted style: once at most, for two lines (three with the third ray),
    // then back to solid.
    const bool thirdRay = surface_.IsChecked(MenuOption::TercerRaig);
    // The number of calls is no valid index, so it stands for "no dotted part seen yet".
    std::size_t dottedAt = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op != Op::DrawStyle) {
            continue;
        }
        std::size_t lines = 0;
        // Counts the lines that directly follow the change of style. Dotted at index 40 with two
        // lines gives an end of 43, where the change back to solid must be.
        while (i + 1 + lines < calls.size() && calls[i + 1 + lines].op == Op::Line) {
            ++lines;
        }
        const std::size_t end = i + 1 + lines;
        const bool opensDotted = calls[i].style == DrawStyle::Dotted && dottedAt == calls.size() &&
                                 (lines == 2 || (thirdRay && lines == 3)) && end < calls.size() &&
                                 calls[end].op == Op::DrawStyle &&
                                 calls[end].style == DrawStyle::Solid;
        if (opensDotted) {
            dottedAt = i;
            // Jumps to the change back to solid, which would otherwise be taken for a change of
            // its own and refused.
            i = end;
            continue;
        }
        throw fail("the draw style changed outside the dotted construction");
    }

    const auto segments = surface_.Segments();
    const auto texts = surface_.Texts();
    int grey = 0, black = 0, brown = 0, blue = 0, red = 0, rays = 0;
    std::vector<RecordingSurface::Segment> image, dotted;
    for (const auto& seg : segments) {
        // Dotted lines are set apart before the colours are looked at, so that they are not
        // counted among the rays, which are green too.
        if (seg.style == DrawStyle::Dotted) {
            dotted.push_back(seg);
            continue;
        }
        if (seg.explicitColour) {
            if (!(seg.colour == Green)) {
                throw fail("a ray is not green");
            }
            ++rays;
            continue;
        }
        if (seg.colour == Grey) {
            ++grey;
        } else if (seg.colour == Black) {
            ++black;
        } else if (seg.colour == Brown) {
            ++brown;
        } else if (seg.colour == Blue) {
            ++blue;
        } else if (seg.colour == Red) {
            ++red;
            // Kept in drawing order, because the checks below take the first for the stem and the
            // other two for the barbs.
            image.push_back(seg);
        } else {
            throw fail("a solid segment in an unexpected colour");
        }
    }
    const bool trama = surface_.IsChecked(MenuOption::Trama);
    const bool feixos = surface_.IsChecked(MenuOption::Feixos);
    // Only the grey lines depend on an option; the other three counts hold for every scene,
    // however far off it lies.
    if (grey != (trama ? 44 : 0) || black != 3 || brown != 5 || blue != 3) {
        throw fail("the fixed layers do not have their segments");
    }
    // Three pieces are two for the parallel ray and one for the central ray; the third ray adds
    // two. It is an upper limit, because a ray can be missing in some scenes.
    if (rays > (thirdRay ? 5 : 3) || (!feixos && rays != 0)) {
        throw fail("rays drawn wrongly for the rays option");
    }

    // The image arrow: a stem and two barbs meeting at the 16-bit tip.
    if (red != 0 && red != 3) {
        throw fail("the image arrow is not one stem and two barbs");
    }
    if (red == 3) {
        if (!s.ImageX) {
            throw fail("an image was drawn but none was stored");
        }
        // The surface records single precision. Comparing with the stored double would fail for
        // each position that a float cannot hold exactly.
        const float imageX = static_cast<float>(*s.ImageX);
        const float tipY = s.ImageTipY;
        const auto& stem = image[0];
        if (stem.x1 != imageX || stem.x2 != imageX || stem.y2 != tipY) {
            throw fail("the image stem does not stand at ImageX up to ImageTipY");
        }
        // Where each barb begins sideways is not checked, only that it ends at the tip and begins
        // within 10 pixels of the tip's height.
        for (std::size_t i = 1; i < 3; ++i) {
            if (image[i].x2 != imageX || image[i].y2 != tipY) {
                throw fail("an image barb does not end at the tip");
            }
            if (!IsWhole16(image[i].y1) || std::fabs(image[i].y1 - tipY) > 10) {
                throw fail("an image barb's y is not a 16-bit whole number near the tip");
            }
        }
        if (image[1].y1 != image[2].y1) {
            throw fail("the image barbs end at different heights");
        }
    }

    // Labels, and the hint last of all.
    int focus = 0, lent = 0, objecte = 0, imageLabels = 0, hints = 0;
    bool virtualLabel = false;
    for (const auto& t : texts) {
        focus += int{t.text == "Focus"};
        lent += int{t.text == "Lent"};
        objecte += int{t.text == "Objecte"};
        imageLabels += int{t.text == "Imatge" || t.text == "Imatge virtual"};
        virtualLabel = virtualLabel || t.text == "Imatge virtual";
        hints += int{t.text == HintText};
    }
    // An image may be drawn without its label, but a label without an image is wrong.
    if (focus != 1 || lent != 1 || objecte != 1 || imageLabels > 1 ||
        (imageLabels == 1 && red != 3)) {
        throw fail("the labels are not drawn once each");
    }
    if (hints != (s.HintVisible != 0 ? 1 : 0)) {
        throw fail("the hint is drawn exactly while HintVisible is set");
    }
    if (hints == 1) {
        // The hint must be both the last text and the last call, so that nothing is painted over
        // it.
        const auto& hint = texts.back();
        if (hint.text != HintText || calls.back().op != Op::Print) {
            throw fail("something is drawn after the hint");
        }
        if (!(hint.colour == Red) || hint.x != static_cast<float>(s.HintX) ||
            hint.y != static_cast<float>(s.HintY)) {
            throw fail("the hint is not red at (HintX, HintY)");
        }
    }

    // The dotted construction of a virtual image, from its tip back to the
    // object's tip and to where the parallel ray meets the lens.
    const bool wantDotted = virtualLabel && feixos;
    const auto focalRayLensY = FocalRayLensY(s);
    // The third line is expected only where the third ray meets the lens at all; otherwise two are
    // right even with that option on.
    const std::size_t dottedLines = thirdRay && focalRayLensY ? 3 : 2;
    if (dotted.size() != (wantDotted ? dottedLines : 0u)) {
        throw fail("dotted lines drawn other than for a labelled virtual image with the rays on");
    }
    if (wantDotted) {
        const float imageX = static_cast<float>(*s.ImageX);
        const float tipY = s.ImageTipY;
        // Serves both lines: the parallel ray keeps the height of the object's tip until it
        // reaches the lens.
        const float objectTipY = static_cast<float>(ObjectTipY(s));
        const auto& d1 = dotted[0];
        const auto& d2 = dotted[1];
        if (d1.explicitColour || d2.explicitColour || !(d1.colour == Green) ||
            !(d2.colour == Green) || d1.x1 != imageX || d1.y1 != tipY || d2.x1 != imageX ||
            d2.y1 != tipY || d1.x2 != static_cast<float>(s.ObjectX) || d1.y2 != objectTipY ||
            d2.x2 != static_cast<float>(s.LensX) || d2.y2 != objectTipY) {
            throw fail("the dotted construction is not D1 and D2 in green");
        }
        if (dottedLines == 3) {
            const auto& d3 = dotted[2];
            if (d3.explicitColour || !(d3.colour == Green) || d3.x1 != imageX || d3.y1 != tipY ||
                d3.x2 != static_cast<float>(s.LensX) ||
                d3.y2 != static_cast<float>(*focalRayLensY)) {
                throw fail("the third ray's dotted extension does not run from the image's tip");
            }
        }
    }
    // All three rays have to be drawn for their meeting point to be checked.
    if (red == 3 && feixos && thirdRay) {
        CheckThreeRaysMeet(segments);
    }
}

// Every image drawn lies on the lines of all three rays as drawn, within the
// rounding of its tip to a whole pixel and the single precision of the
// window's coordinates; a tip held at the 16-bit limit is not where the rays
// meet.
void EventHarness::CheckThreeRaysMeet(const std::vector<RecordingSurface::Segment>& segments)
{
    const BenchState& s = state_;
    // Also passes over a tip that happens to lie exactly on the limit, as it cannot be told from
    // one held there.
    if (s.ImageTipY == std::numeric_limits<std::int16_t>::max() ||
        s.ImageTipY == std::numeric_limits<std::int16_t>::min()) {
        return;
    }
    std::vector<RecordingSurface::Segment> rays;
    for (const auto& seg : segments) {
        if (seg.explicitColour) {
            rays.push_back(seg);
        }
    }
    // In the order they are drawn: the parallel ray's two pieces, the central
    // ray, the third ray's two pieces; each only where it exists (no parallel
    // ray for a focal length of 1 pixel or less).
    std::vector<RecordingSurface::Segment> beyondLens;
    // Index of the first piece not yet assigned. With all three rays drawn, the pieces are 0 and
    // 1, then 2, then 3 and 4; those kept are 1, 2 and 4, and next ends at 5.
    std::size_t next = 0;
    if (ParallelRayEndY(s)) {
        // The second piece is the one beyond the lens. at() throws if it was never drawn, so a
        // missing ray cannot lead to a read past the end.
        beyondLens.push_back(rays.at(next + 1));
        next += 2;
    }
    if (CentralRayEndY(s)) {
        // The central ray goes straight through the lens, so its single piece serves as the part
        // beyond it.
        beyondLens.push_back(rays.at(next));
        next += 1;
    }
    if (FocalRayLensY(s)) {
        beyondLens.push_back(rays.at(next + 1));
        next += 2;
    }
    // Pieces left over mean that more was drawn than the construction allows for.
    if (next != rays.size()) {
        throw Violation(
            Fail("the three rays are not drawn as their construction says", surface_.Log()));
    }
    const double x = static_cast<float>(*s.ImageX);
    const double tipY = s.ImageTipY;
    for (const auto& ray : beyondLens) {
        // Widened to double before subtracting, so that the check adds hardly any rounding of its
        // own.
        const double run = double{ray.x2} - ray.x1;
        const double rise = double{ray.y2} - ray.y1;
        if (run == 0 && rise == 0) {
            continue;  // the object at the bench's end: the ray is a point, with no way
        }
        if (run == 0) {
            throw Violation(Fail("a ray beyond the lens is vertical", surface_.Log()));
        }
        // 0 at the ray's start and 1 at its end; negative for a virtual image, which lies on the
        // ray drawn backwards. On a ray from (300, 100) to (500, 200), x 400 gives 0.5 and y 150,
        // while x 200 gives -0.5 and y 50.
        const double along = (x - ray.x1) / run;
        const double y = ray.y1 + along * rise;
        // Each float end is within half a unit of its last place of the exact
        // value, and the line carries that error as far out as the image lies.
        const double ends = std::fabs(double{ray.y1}) + std::fabs(double{ray.y2}) +
                            std::fabs(double{ray.x1}) + std::fabs(double{ray.x2});
        // The 0.5 allows for the tip's rounding to a whole pixel. The rest grows with the size of
        // the coordinates, the distance along the ray and its slope: for the ray from (300, 100)
        // to (500, 200) at x 400 it is 1e-6 * 1100 * 1.5 * 1.5, about 0.0025.
        const double slack =
            0.5 + 1e-6 * ends * (1 + std::fabs(along)) * (1 + std::fabs(rise / run));
        // Written as a negated <= so that a NaN fails as well.
        if (!(std::fabs(y - tipY) <= slack)) {
            throw Violation(Fail("the image's tip is not on all three rays", surface_.Log()));
        }
    }
    // Counted only when no ray was missing, so the number stands for full meetings of three.
    coverage_.threeRayMeetings += std::uint64_t{beyondLens.size() == 3};
}

// Checks a link of any content. Being refused is fine; a link that is accepted must give a scene
// that can be written and read again without a change.
void CheckLinkReading(std::string_view link)
{
    const SceneLinkReading read = ReadSceneLink(link);
    // The two sides are equal exactly when both a scene and a problem are there, or neither is.
    if (read.setup.has_value() == !read.problem.empty()) {
        throw Violation("a link gave both a scene and a problem, or neither");
    }
    if (!read.setup) {
        return;
    }
    const std::optional<std::string> again = WriteSceneLink(*read.setup);
    if (!again) {
        throw Violation("a link gave a scene that no link can hold");
    }
    // Scenes are compared, not texts, so the new link may be spelled differently from the one
    // read.
    if (ReadSceneLink(*again).setup != read.setup) {
        throw Violation("a scene read from a link does not read back the same: " + *again);
    }
}

// The scene as it stands, written to a link and opened from it: whenever a
// link can hold it, the same values, the same picture (with no hint, as an
// opened scene has none) and the same words.
void EventHarness::CheckOwnLink()
{
    const SceneOptions options{surface_.IsChecked(MenuOption::Trama),
                               surface_.IsChecked(MenuOption::Feixos)};
    const SceneSetup setup = SetupOf(state_, options);
    const std::optional<std::string> link = WriteSceneLink(setup);
    // What a link can hold: a whole number no further from zero than the limit.
    const auto holds = [](double v) {
        return v == std::trunc(v) && std::fabs(v) <= SceneLinkLimit;
    };
    const bool fits = holds(setup.ObjectX) && holds(setup.ObjectHeight) && holds(setup.LensX) &&
                      holds(setup.FocalLength) && holds(setup.AxisY);
    // Works both ways: a scene that fits must get a link, and one that does not fit must get none.
    if (link.has_value() != fits) {
        throw Violation(fits ? "a scene of whole pixels within the limit has no link"
                             : "a scene beyond what a link holds was written");
    }
    if (!link) {
        return;
    }
    ++coverage_.ownLinks;
    const SceneLinkReading read = ReadSceneLink(*link);
    // Exact comparison is right here, since whole numbers lose nothing when written out in full.
    if (read.setup != setup) {
        throw Violation("the scene's own link reads back otherwise: " + *link + " " + read.problem);
    }
    // Starts as a copy of the current state, hint included, so anything that OpenScene fails to
    // replace or reset shows up in the drawing.
    BenchState opened = state_;
    OpenScene(opened, *read.setup);
    BenchState shown = state_;
    shown.HintVisible = 0;
    RecordingSurface a, b;
    // Both surfaces get the same two options, so a difference in their logs can come only from the
    // states.
    for (RecordingSurface* w : {&a, &b}) {
        w->SetChecked(MenuOption::Trama, options.trama);
        w->SetChecked(MenuOption::Feixos, options.feixos);
        w->ClearCalls();
    }
    DrawBench(opened, a);
    DrawBench(shown, b);
    // Compares the complete record of calls, so a different order counts as a difference, not only
    // a different line.
    if (a.Log() != b.Log()) {
        throw Violation(Fail("the scene opened from its link draws otherwise: " + *link, a.Log()));
    }
    if (DescribeScene(opened, options) != DescribeScene(state_, options)) {
        throw Violation("the scene opened from its link is told otherwise: " + *link);
    }

    // The same scene as an exercise, in the second version: tools, a
    // prediction with its marker where the image's tip is, and locks, each
    // picked from the scene's own values.
    const auto bit = [&](int i) { return ((Whole(setup.ObjectX + setup.AxisY) >> i) & 1) != 0; };
    // The choices are bits of ObjectX plus AxisY, so no random choice is used up and a replay
    // makes the same ones. With 100 and 175 the sum is 275, where bits 0, 1 and 4 are set: mesures
    // and tercerRaig are on, punts2f is off, and of the five locks only the second is set.
    SceneSetup exercise = setup;
    exercise.options.mesures = bit(0);
    exercise.options.tercerRaig = bit(1);
    exercise.options.punts2f = bit(2);
    exercise.options.prediccio = true;
    exercise.fixed = {bit(3), bit(4), bit(5), bit(6), bit(7)};
    BenchState drawn = state_;
    // The image is worked out on a copy, which leaves state_ alone. Without an image, or with one
    // beyond the link's limit, the exercise goes without a marker.
    if (ComputeImage(drawn) && holds(std::round(*drawn.ImageX)) &&
        holds(static_cast<double>(drawn.ImageTipY))) {
        exercise.marker =
            BenchPoint{std::round(*drawn.ImageX), static_cast<double>(drawn.ImageTipY)};
    }
    const std::optional<std::string> second = WriteSceneLink(exercise);
    // rfind from position 0 tests whether the link begins with "v=2&".
    if (!second || second->rfind("v=2&", 0) != 0 || second->size() >= 200) {
        throw Violation("an exercise has no short link of the second version: " +
                        second.value_or("none"));
    }
    const SceneLinkReading again = ReadSceneLink(*second);
    if (!again.setup) {
        throw Violation("an exercise's link does not read: " + *second + " " + again.problem);
    }
    Exercise ex;
    OpenScene(opened, ex, *again.setup);
    // The scene must come back with the same tools, locks and marker, and its prediction must open
    // as not yet checked.
    if (SetupOf(opened, exercise.options, ex) != exercise || ex.prediction.checked) {
        throw Violation("an exercise's link reads back otherwise: " + *second);
    }
}

// Lists the oldest kept event first, so the one that failed stands last.
std::string EventHarness::History() const
{
    std::ostringstream out;
    for (const auto& e : history_) {
        out << "  " << Describe(e) << '\n';
    }
    return out.str();
}

}  // namespace optica::fuzz
