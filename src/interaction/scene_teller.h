#pragma once

#include <optional>
#include <string>

#include "bench/bench_state.h"
#include "bench/exercise.h"
#include "bench/scene_facts.h"
#include "drawing/window_services.h"

namespace optica {

// The two options as the window holds them: its check marks.
SceneOptions OptionsOf(const WindowServices& w);

// What a shell hands a screen reader when a drag, a key step or a toggle has
// ended (and once at start): the whole description, for whoever asks for it,
// and whether it differs from the one last told; and the one short sentence
// of what changed, to announce (empty at first and when nothing a listener
// cares about changed).
struct SceneNews {
    std::string whole;
    bool wholeChanged = false;
    std::string change;
};

// Remembers the scene last told, so that every shell tells the same news.
class SceneTeller {
public:
    // Beside a prediction: while it hides the image (see ImageHidden), the
    // words say nothing of the image either; once checked, they tell it.
    // Without one, a prediction not yet checked, as DrawBench takes it.
    SceneNews Tell(const BenchState& s, const WindowServices& w);
    SceneNews Tell(const BenchState& s, const WindowServices& w, const Prediction& p);
    // Forgets the scene last told: the next Tell is as the first, with no
    // change, for a scene opened whole (a link's), which nobody made by a step.
    void Forget() { told_.reset(); }

private:
    struct Told {
        SceneFacts facts;
        std::string whole;
    };
    std::optional<Told> told_;
};

}  // namespace optica
