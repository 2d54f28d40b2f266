#pragma once

#include <string>
#include <vector>

#include "bench/bench_state.h"
#include "recording_surface.h"

namespace optica::test {

// One full redraw recorded, with the two menu options as given.
struct DrawnScene {
    RecordingSurface surface;
    // The calls as they show on screen: the recording's log, with the text
    // position folded into each print ("print Focus at 400,20").
    std::vector<std::string> events;
};

void Draw(BenchState& s, DrawnScene& out, bool trama = false, bool feixos = true);

std::vector<std::string> Events(const RecordingSurface& surface);

// The start-up bench.
BenchState DefaultBench();

// Events of the fixed bench layers for the start-up bench, grid off: from the
// clear to "Objecte".
std::vector<std::string> DefaultBenchLayers();

// Appends b to a.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b);

}  // namespace optica::test
