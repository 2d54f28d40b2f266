// libFuzzer entry: the input's bytes are a link, read as the page and the
// command line read one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "event_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view link(reinterpret_cast<const char*>(data), size);
    try {
        optica::fuzz::CheckLinkReading(link);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "violation: %s\n", e.what());
        std::abort();
    }
    return 0;
}
