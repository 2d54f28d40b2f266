#pragma once

#include <array>
#include <optional>
#include <string>

#include "bench/scene_facts.h"

namespace optica {

// The numbers of a lesson on the thin lens, as a Catalan textbook writes
// them: origin at the lens, positive to the right (the light's way) and
// upward, in centimetres with one grid square for 1 cm. The image's numbers
// come from the facts, so from the image as it is drawn.

inline constexpr double PixelsPerCentimetre = 25;

// s, negative: the object stands left of the lens.
double ObjectDistanceCm(const SceneFacts& f);
// f′, the image-side focal length.
double FocalLengthCm(const SceneFacts& f);
// y, the object's height.
double ObjectHeightCm(const SceneFacts& f);
// s′, y′ and β = y′/y = s′/s; none where no image forms.
std::optional<double> ImageDistanceCm(const SceneFacts& f);
std::optional<double> ImageHeightCm(const SceneFacts& f);
std::optional<double> MagnificationOf(const SceneFacts& f);

// "−8,0 cm", "0,0 cm": one decimal, a decimal comma and the minus sign U+2212.
std::string LengthText(double centimetres);
// "−1,00": two decimals.
std::string FactorText(double value);

// What the strip below the bench says in words where a number cannot be.
inline constexpr const char* NoImageText = "no es forma imatge";

// The strip's six numbers in their reading order, s, s′, f′ then y, y′, β:
// "s = −8,0 cm", "s′ = 8,0 cm", ... With `hideImage`, s′, y′ and β say "?"
// (the student predicts them).
std::array<std::string, 6> MeasurementCells(const SceneFacts& f, bool hideImage);

// The lens equation with the numbers in it, left to right as a student checks
// it: "1/s′ − 1/s = 1/8,0 − 1/(−8,0) = 0,250 = 1/4,0 = 1/f′". With no image,
// why: "1/s′ = 1/f′ + 1/s = 1/4,0 + 1/(−4,0) = 0: no es forma imatge". With
// `hideImage`, the equation to solve, with no s′ and no result.
std::string LensEquationText(const SceneFacts& f, bool hideImage);

// A text of the strip as a voice reads it: the signs that voices drop or
// misread in words ("s′ = −8,0 cm" as "s prima igual a menys 8,0
// centímetres", "1/(−8,0)" as "1 entre menys 8,0", "?" as "per predir").
std::string SpokenMeasure(const std::string& drawn);

// The strip's lines as a voice reads them, for a screen reader: the two rows
// of numbers and the equation.
std::array<std::string, 3> MeasurementLines(const SceneFacts& f, bool hideImage);

}  // namespace optica
