#pragma once

#include <optional>

#include "bench/bench_state.h"
#include "interaction/key_step.h"

namespace optica {

// A handle as a keyboard and a screen reader know it: a slider whose value
// rises as the handle goes right or up, within the bounds that the drag rules
// set, moved by keys in steps that KeyStep takes.

// The value: x for the object, the lens and the focal point; the tip's height
// above the axis; the axis' height above the client area's lower edge.
double SliderValue(const BenchState& s, Handle h);

// The least and the greatest whole-pixel value that a drag reaches, where a
// drag rule sets one: the object stays 2 pixels left of the lens, the lens 2
// right of the object, the focal point 1 right of the lens. Elsewhere none.
struct SliderRange {
    std::optional<double> min;
    std::optional<double> max;
};
SliderRange RangeOf(const BenchState& s, Handle h);

// A bound that no drag reaches, for a side with no limit where a number must
// be given (a slider's minimum or maximum).
inline constexpr double UnboundedValue = 1e9;

// The range as a slider shows it, a number on each side: -UnboundedValue or
// UnboundedValue where the drag rules set no limit, or the value itself where
// it lies beyond (the focal point, carried there by the lens), so that the
// value is always within the bounds shown.
struct SliderBounds {
    double min = 0;
    double max = 0;
};
SliderBounds BoundsOf(const BenchState& s, Handle h);

// The keys that move a focused handle.
enum class SliderKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };

inline constexpr double ArrowStep = 1;
inline constexpr double ShiftArrowStep = 10;  // an arrow with Shift held
inline constexpr double PageStep = 50;

// The step, along x or y (downward) as KeyStep takes it, that brings the
// handle's value to `value`, as a slider takes a value set on it: at the
// nearest whole pixel, kept within BoundsOf, so that every value a screen
// reader sets leaves the handle where a pointer or a key can take it again.
// Not a number for a value that is none, which KeyStep refuses.
double StepToValue(const BenchState& s, Handle h, double value);

// The step KeyStep takes for a key on the handle: the arrows along its
// orientation (right and up raise the value) by ArrowStep, or ShiftArrowStep
// with `shift`; PageUp and PageDown by PageStep; Home and End to the least and
// the greatest value, where the range has one. None when the key does not move
// this handle (an arrow across it, Home or End on a side with no limit).
std::optional<double> StepForKey(const BenchState& s, Handle h, SliderKey key, bool shift);

}  // namespace optica
