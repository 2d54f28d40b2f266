#pragma once

#include <string>
#include <string_view>

#include "bench/bench_state.h"
#include "interaction/key_step.h"

namespace optica {

// What a screen reader calls each handle: its Catalan name ("Lent") and its
// present value ("x 300"), and that value as a number.
std::string_view HandleName(Handle h);
std::string HandleValue(const BenchState& s, Handle h);
double HandleNumber(const BenchState& s, Handle h);

}  // namespace optica
