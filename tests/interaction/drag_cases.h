#pragma once

#include <vector>

#include "bench/bench_state.h"
#include "interaction/key_step.h"

namespace optica::test {

// The drag rules, as steps of a drag from the start-up bench: where the
// pointer goes, whether the step is taken, and the dragged value afterwards.
// The pointer's tests and the keys' run the same table.
struct Step {
    float x, y;
    bool accepted;
    double want;  // the dragged field afterwards
};

struct DragCase {
    const char* what;
    Handle handle;
    float pressX, pressY;
    double BenchState::* field;
    std::vector<Step> steps;
};

inline const DragCase kDrags[] = {
    {"object towards the lens at 300: follows below 299, no clamping",
     Handle::Object,
     100,
     150,
     &BenchState::ObjectX,
     {{280, 150, true, 280},
      {310, 150, false, 280},
      {299, 150, false, 280},
      {298, 150, true, 298},
      {50, 400, true, 50},
      {-20, 150, true, -20}}},
    {"lens towards the object at 100: follows above 101",
     Handle::Lens,
     300,
     100,
     &BenchState::LensX,
     {{150, 100, true, 150},
      {101, 100, false, 150},
      {102, 100, true, 102},
      {50, 100, false, 102},
      {102, 100, true, 102},
      {5000, -300, true, 5000}}},
    {"focal point towards the lens at 300: never reaches 0",
     Handle::Focus,
     400,
     100,
     &BenchState::FocalLength,
     {{350, 100, true, 50},
      {300, 100, false, 50},
      {301, 100, true, 1},
      {250, 100, false, 1},
      {1000, 100, true, 700}}},
    {"height: AxisY - Y, any sign, x ignored",
     Handle::Tip,
     100,
     125,
     &BenchState::ObjectHeight,
     {{500, 175, true, 0}, {100, 300, true, -125}, {-900, -5000, true, 5175}}},
    {"axis: follows Y with no limit",
     Handle::Axis,
     250,
     175,
     &BenchState::AxisY,
     {{0, 100, true, 100}, {0, -40000, true, -40000}, {9999, 90000, true, 90000}}},
};

}  // namespace optica::test
