// Random mouse and window events against the real handlers and redraw.
// Usage: optica_event_fuzz SEED|random EVENTS
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>

#include "event_harness.h"

namespace {

// The exit code 2 tells a wrong command line from a violation, which ends with 1.
int Usage()
{
    std::fputs("usage: optica_event_fuzz SEED|random EVENTS\n", stderr);
    return 2;
}

// At least one character must be converted and nothing may follow: "12" is accepted, "12x" and an
// empty text are not. The output is written even when the answer is false.
bool ParseCount(const char* text, std::uint64_t& out)
{
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        return Usage();
    }
    std::uint64_t seed = 0;
    if (std::string(argv[1]) == "random") {
        std::random_device device;
        // Joins two 32-bit draws into one 64-bit seed.
        seed = (std::uint64_t{device()} << 32) | device();
    } else if (!ParseCount(argv[1], seed)) {
        return Usage();
    }
    std::uint64_t events = 0;
    if (!ParseCount(argv[2], events)) {
        return Usage();
    }
    // Printed first, so that a failure can be replayed with the same seed.
    std::printf("seed %llu, %llu events\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(events));
    // Pushes the seed out of the buffer now, because a crash or a sanitizer's abort would lose it.
    std::fflush(stdout);

    using optica::fuzz::Describe;
    // All random choices come from this one source, and the number of events is not among them: a
    // longer run with the same seed begins with the shorter run's events.
    optica::fuzz::SeededSource src(seed);
    optica::fuzz::EventHarness harness;
    std::uint64_t sessions = 0;
    std::uint64_t done = 0;
    const auto started = std::chrono::steady_clock::now();
    try {
        // With zero events no session starts and the run counts as a success.
        while (done < events) {
            // Each session starts from a fresh bench and runs a random length.
            harness.Start(src);
            ++sessions;
            const std::uint64_t length = static_cast<std::uint64_t>(src.Between(1, 3000));
            // The session ends at its own length or when the total is reached, whichever comes
            // first.
            for (std::uint64_t i = 0; i < length && done < events; ++i, ++done) {
                harness.Apply(harness.NextEvent(src));
            }
        }
    } catch (const std::exception& e) {
        // The count covers events fully applied, so the failing one has this number counted from
        // zero. The history ends with that event, and is empty if Start itself failed.
        std::printf("FAILED at event %llu (seed %llu): %s\n  bench: %s\n  last events:\n%s",
                    static_cast<unsigned long long>(done), static_cast<unsigned long long>(seed),
                    e.what(), Describe(harness.state()).c_str(), harness.History().c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto& cov = harness.coverage();
    const auto u = [](std::uint64_t v) { return static_cast<unsigned long long>(v); };
    // Shows how often the rare cases came up: a run without a violation says nothing about a case
    // whose count is zero.
    std::printf(
        "reached: %llu redraws, %llu drag steps accepted and %llu refused, %llu hints, "
        "%llu images (%llu with the tip at a 16-bit limit, %llu on all three rays), %llu dotted "
        "lines, "
        "%llu key steps (%llu refused, %llu to a drag limit), %llu changes told in words, "
        "%llu scenes through their links, %llu other links read and %llu refused\n",
        u(cov.redraws), u(cov.acceptedSteps), u(cov.refusedSteps), u(cov.hints), u(cov.images),
        u(cov.tipsAtInt16Limit), u(cov.threeRayMeetings), u(cov.dottedConstructions),
        u(cov.keySteps), u(cov.refusedKeySteps), u(cov.keysToALimit), u(cov.changesTold),
        u(cov.ownLinks), u(cov.linksRead), u(cov.linksRefused));
    std::printf("%llu events in %llu sessions, no violation (%.1f s)\n", u(done), u(sessions),
                seconds);
    return 0;
}
