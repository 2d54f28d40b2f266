// libFuzzer entry: the input's bytes decode into a start state and an event
// sequence through the same harness as the seeded fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "event_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    optica::fuzz::ByteSource src(data, size);
    optica::fuzz::EventHarness harness;
    try {
        harness.Start(src);
        // A bound on the events keeps each run short whatever the input length.
        for (int i = 0; i < 4096 && !src.Exhausted(); ++i) {
            harness.Apply(harness.NextEvent(src));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "violation: %s\n  bench: %s\n  last events:\n%s", e.what(),
                     optica::fuzz::Describe(harness.state()).c_str(), harness.History().c_str());
        std::abort();
    }
    return 0;
}
