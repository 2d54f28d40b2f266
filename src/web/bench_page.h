#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bench/bench_state.h"
#include "bench/scene_facts.h"
#include "drawing/window_services.h"
#include "interaction/handle_slider.h"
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
    // At the pointer's place in client pixels, unrounded: the core takes the
    // pixel under it.
    void PointerDown(PointerKind kind, double x, double y);
    void PointerMove(PointerKind kind, double x, double y);
    void PointerUp();
    // Moves a handle by a key step: `step` pixels along its direction.
    void KeyStep(Handle h, double step);
    // A key on a handle's slider, with Shift held or not: the key step the
    // core gives it, if the key moves this handle.
    void PressKey(Handle h, SliderKey key, bool shift);
    // A slider's value set as a screen reader sets it: the key step to that
    // value, through the drag rules.
    void SetValue(Handle h, double value);
    // The scene in words and what changed in it since last told; the page
    // asks when a drag, a key step or a toggle has ended, not on every move.
    SceneNews Tell();
    // Flips the item's check mark and redraws.
    void Toggle(MenuOption item);
    // Opens the scene of a link (a whole address, or the part after its '#')
    // with its two check marks, and redraws. A link that fails opens the
    // start-up scene instead, and what to tell the user comes back.
    std::optional<std::string> OpenLink(std::string_view link);
    // The start-up scene again, its check marks included, and redraws.
    void OpenStartScene();
    // The link's text for the scene as it is now; none when the scene holds
    // a value that no link can.
    std::optional<std::string> Link() const;
    // The scene for a worksheet, without the hint: drawn through the page's
    // window services (the page points them at a picture of its own), or as
    // an SVG document.
    void DrawPicture() const;
    std::string PictureSvg() const;
    void Quit() { ended_ = true; }
    bool Ended() const { return ended_; }

    const BenchState& state() const { return state_; }

private:
    // The two options, as the menu's check marks hold them.
    SceneOptions Options() const;
    void SetOptions(SceneOptions options);

    WindowServices& w_;
    BenchState state_{};
    SceneTeller teller_;
    bool ended_ = false;
};

}  // namespace optica
