#pragma once

#include "bench/bench_state.h"
#include "drawing/window_services.h"
#include "interaction/key_step.h"
#include "interaction/pointer_kind.h"
#include "interaction/scene_teller.h"

namespace optica {

// The page's counterpart of the desktop window: it owns the one bench and turns
// the page's events into the handlers' calls, on whatever window services it
// is given. After Quit it handles nothing more.
class BenchPage {
public:
    explicit BenchPage(WindowServices& w);

    // Start-up: the bench's defaults, then the first scene.
    void Load();
    void Paint();
    void PointerDown(PointerKind kind, float x, float y);
    void PointerMove(PointerKind kind, float x, float y);
    void PointerUp();
    // Moves a handle by a key: `step` pixels along its direction.
    void KeyStep(Handle h, float step);
    // The scene in words and what changed in it since last told; the page
    // asks when a drag, a key step or a toggle has ended, not on every move.
    SceneNews Tell();
    // Flips the item's check mark and redraws.
    void Toggle(MenuOption item);
    void Quit() { ended_ = true; }
    bool Ended() const { return ended_; }

    const BenchState& state() const { return state_; }

private:
    WindowServices& w_;
    BenchState state_{};
    SceneTeller teller_;
    bool ended_ = false;
};

}  // namespace optica
