#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_state.h"
#include "interaction/handle_slider.h"
#include "interaction/scene_teller.h"
#include "recording_surface.h"

namespace optica::fuzz {

// Where the fuzzer's choices come from: a seeded generator, or the bytes of a
// libFuzzer input. Both feed the same decoding, so a finding of either kind
// replays through the same code.
class ChoiceSource {
public:
    virtual ~ChoiceSource() = default;
    // A value in 0 .. bound-1; bound > 0.
    virtual std::uint32_t Below(std::uint32_t bound) = 0;
    // True once a byte source has run dry; a seeded one never does.
    virtual bool Exhausted() const { return false; }

    std::int64_t Between(std::int64_t lo, std::int64_t hi);  // inclusive
    bool OneIn(std::uint32_t n) { return Below(n) == 0; }
};

class SeededSource final : public ChoiceSource {
public:
    explicit SeededSource(std::uint64_t seed) : engine_(seed) {}
    std::uint32_t Below(std::uint32_t bound) override;

private:
    std::mt19937_64 engine_;
};

class ByteSource final : public ChoiceSource {
public:
    ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint32_t Below(std::uint32_t bound) override;
    bool Exhausted() const override { return pos_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Raised when an event breaks a rule of the bench or of the redraw.
class Violation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class EventKind { Down, Move, Up, Paint, ToggleTrama, ToggleFeixos, Key, Link };

struct Event {
    EventKind kind = EventKind::Move;
    float x = 0;
    float y = 0;
    int handle = 0;                    // Key: the index in HandleOrder
    SliderKey key = SliderKey::Right;  // Key: which, and with Shift or not
    bool shift = false;
    double step = 0;  // Key: its step, pixels along the handle's direction
    // Link: a link to read, typed, cut or garbled; empty for the link of the
    // scene as it stands.
    std::string link;
};

std::string Describe(const Event& e);

// Reads a link as a page or the command line would; throws Violation unless
// it gives either a scene that the drags could leave, which writes back to a
// link that reads the same, or a problem to tell.
void CheckLinkReading(std::string_view link);
std::string Describe(const BenchState& s);

// What a run reached, to show that the events find the interesting cases.
struct Coverage {
    std::uint64_t redraws = 0;
    std::uint64_t refusedSteps = 0;
    std::uint64_t acceptedSteps = 0;
    std::uint64_t hints = 0;
    std::uint64_t images = 0;
    std::uint64_t dottedConstructions = 0;
    std::uint64_t tipsAtInt16Limit = 0;
    std::uint64_t keySteps = 0;
    std::uint64_t refusedKeySteps = 0;
    std::uint64_t ownLinks = 0;  // the scene written, opened and drawn again
    std::uint64_t linksRead = 0;
    std::uint64_t linksRefused = 0;
    std::uint64_t changesTold = 0;
    std::uint64_t keysToALimit = 0;      // Home or End where a drag rule sets a limit
    std::uint64_t threeRayMeetings = 0;  // image tips checked on all three rays
};

// Drives the real mouse handlers and DrawBench on a recording surface, the way
// the window does, and checks every event's outcome.
class EventHarness {
public:
    // A fresh bench: InitBench, then a start state drawn from the source that
    // keeps the object more than a pixel left of the lens and the focal length
    // positive; the two menu options drawn as well. Every other start shows the
    // third ray too (taken from no choice, so that a seed's events stay those
    // it had before that ray was drawn).
    void Start(ChoiceSource& src);

    // A pointer event or a window event aimed near the handles, at the
    // constraint limits, or far away; or an arrow key on a handle.
    Event NextEvent(ChoiceSource& src) const;

    // Applies one event and its redraw; throws Violation when a rule breaks.
    void Apply(const Event& e);

    const BenchState& state() const { return state_; }
    const Coverage& coverage() const { return coverage_; }
    // The last events applied, oldest first, for a report.
    std::string History() const;

private:
    void CheckState() const;
    void CheckRedraw();
    void CheckThreeRaysMeet(const std::vector<test::RecordingSurface::Segment>& segments);
    void Redraw();
    void CheckOwnLink();
    // The scene in words as a shell tells it when a drag, a key step or a
    // toggle ends, checked against a redraw of the same scene.
    void Tell(bool toggled);

    BenchState state_{};
    test::RecordingSurface surface_;
    SceneTeller teller_;
    test::RecordingSurface picture_;
    std::deque<Event> history_;
    Coverage coverage_;
    std::uint64_t starts_ = 0;
};

}  // namespace optica::fuzz
