#pragma once

#include <string>
#include <string_view>

#include "bench/bench_state.h"
#include "interaction/key_step.h"

namespace optica {

inline constexpr std::string_view MarkerName = "Marca de la predicció";
inline constexpr std::string_view MarkerUnplaced = "sense posar";

// What a screen reader calls each handle: its Catalan name ("Lent") and its
// slider's value in words ("x 300"; see SliderValue). These know no exercise:
// a fixed handle's value and the marker's place are told by the overload in
// exercise_handles.h.
std::string_view HandleName(Handle h);
std::string HandleValue(const BenchState& s, Handle h);

}  // namespace optica
