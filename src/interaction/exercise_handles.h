#pragma once

#include <string>

#include "bench/bench_state.h"
#include "bench/exercise.h"
#include "drawing/window_services.h"
#include "interaction/handle_box.h"
#include "interaction/handle_slider.h"
#include "interaction/key_step.h"

namespace optica {

// The handles as the keyboard and a screen reader reach them beside an
// exercise: a fixed handle stays where it is, read-only, and says so; the
// marker of a prediction is a sixth handle after the five (HandleOrderWithMarker
// while the menu's "Predicció" is on, HandleOrder otherwise), moved by the four
// arrows. With no lock these are the plain handle functions.

// A check mark of the menu changed: "Predicció" switched on starts a new
// prediction, the image hidden until the next Comprova and the marker where it
// was, so that a prediction checked before is not shown as checked again.
void OptionToggled(Exercise& ex, MenuOption item, bool checked);

// Whether the exercise fixed the handle; the marker is never fixed.
bool IsFixed(const HandleLocks& fixed, Handle h);

// What a screen reader must not set: a fixed handle, and the marker, which
// has two coordinates and moves by the arrows only.
bool IsReadOnly(const HandleLocks& fixed, Handle h);

// The slider's value in words: HandleValue, with ", fixat" for a fixed handle;
// for the marker where it stands against the lens and the axis ("4,0 cm a la
// dreta de la lent i 2,0 cm per sota de l'eix"), in centimetres with
// `mesures`, else in pixels, or "sense posar".
std::string HandleValue(const BenchState& s, const Exercise& ex, Handle h, bool mesures);

// BoundsOf, but a fixed handle's slider reaches only its own value.
SliderBounds BoundsOf(const BenchState& s, const HandleLocks& fixed, Handle h);

// Where a focus mark goes: BoxOf, and for the marker a square around it (at
// the lens' centre, where the first arrow puts it, while it is not placed).
Box BoxOf(const BenchState& s, const Exercise& ex, Handle h, double viewWidth, double viewHeight);

// KeyStep for a handle the exercise did not fix; a change of the bench starts a
// new prediction. Nothing for a fixed handle, the marker, or while a pointer
// holds the marker. True when the scene must be redrawn.
[[nodiscard]] bool KeyStep(BenchState& s, Exercise& ex, WindowServices& w, Handle h, double step);

// A key on the focused handle, what every shell calls: the step StepForKey
// gives, through the KeyStep above; for the marker an arrow moves it by
// ArrowStep, or ShiftArrowStep with `shift`, putting it first at the lens'
// centre if it was not placed. True when the scene must be redrawn.
[[nodiscard]] bool HandleKey(BenchState& s, Exercise& ex, WindowServices& w, Handle h,
                             SliderKey key, bool shift);

// A screen reader's new value for a slider: the step StepToValue gives,
// through the KeyStep above. Nothing for a read-only one (IsReadOnly).
[[nodiscard]] bool SetHandleValue(BenchState& s, Exercise& ex, WindowServices& w, Handle h,
                                  double value);

}  // namespace optica
