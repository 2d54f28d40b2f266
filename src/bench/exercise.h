#pragma once

#include <optional>

namespace optica {

// What an exercise adds to the bench, held by each shell beside its BenchState:
// the handles a link fixed and the student's prediction of the image. A fresh
// start without a link has neither.

// The five handles a scene may fix; a fixed one moves by no input at all.
struct HandleLocks {
    bool object = false;
    bool tip = false;
    bool lens = false;
    bool focus = false;
    bool axis = false;
    bool Any() const { return object || tip || lens || focus || axis; }
    friend bool operator==(const HandleLocks&, const HandleLocks&) = default;
};

// A place on the bench in whole client pixels (x right, y down).
struct BenchPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const BenchPoint&, const BenchPoint&) = default;
};

// Where the student predicts the image's tip, while the menu's "Predicció" is
// on. Until it is checked the image stays hidden; a change of the bench after
// the check starts a new prediction, with the marker where it was.
struct Prediction {
    std::optional<BenchPoint> marker;  // none until placed
    bool checked = false;
    bool dragging = false;  // a pointer holds the marker
};

struct Exercise {
    HandleLocks fixed;
    Prediction prediction;
};

}  // namespace optica
