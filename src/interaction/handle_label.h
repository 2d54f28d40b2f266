#pragma once

#include <string>
#include <string_view>

#include "bench/bench_state.h"
#include "interaction/key_step.h"

namespace optica {

// What a screen reader calls each handle: its Catalan name ("Lent") and its
// slider's value in words ("x 300"; see SliderValue).
std::string_view HandleName(Handle h);
std::string HandleValue(const BenchState& s, Handle h);

}  // namespace optica
