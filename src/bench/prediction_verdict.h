#pragma once

#include <optional>
#include <string>

#include "bench/bench_state.h"
#include "bench/exercise.h"
#include "bench/measurements.h"

namespace optica {

// A length in centimetres, one decimal with a comma, a dot between thousands:
// "0,4 cm", "1.234,5 cm".
std::string SayCentimetres(double pixels);

// What "Comprova" says of the student's marker against the image's tip as the
// bench draws it: how far it was (in centimetres with `mesures`, else in
// pixels), and whether the image's nature (the lens' side it forms on) and its
// orientation were the ones predicted. Says so when no image forms (the object
// at the focal point) or when no marker was placed.
std::string PredictionVerdict(const BenchState& s, const std::optional<BenchPoint>& marker,
                              bool mesures);

// What "Comprova" does: the prediction becomes checked, so the image shows
// with the marker, and the verdict is what to show and to tell. With no
// marker placed it stays unchecked, unless no image forms.
std::string CheckPrediction(const BenchState& s, Prediction& p, bool mesures);

}  // namespace optica
