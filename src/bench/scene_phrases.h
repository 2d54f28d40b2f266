#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "bench/scene_facts.h"

namespace optica {

// The pieces that both the whole description and the short word of a change
// are made of, so that both say a thing the same way.

// "a més de dues distàncies focals", ..., "just al focus de l'esquerra". The
// object's side is named: the only focal point labelled on the bench is the
// other one.
std::string_view PlacePhrase(ObjectPlace place);

// "de 50 píxels d'alçada, per damunt de l'eix", or "d'alçada 0, un punt sobre
// l'eix"; `height` up positive.
std::string HeightPhrase(double height);

// "real, invertida i més petita", "virtual, dreta i més gran", or "real" alone
// when the object is a point and so is its image.
std::string NaturePhrase(const SceneFacts& f);

// "es veu sencera", "no es veu, queda més a la dreta", "es veu només en part,
// surt per dalt": with the image as its subject.
std::string_view SightPhrase(ImageSight sight);

// What the words say of an image that a prediction hides.
inline constexpr std::string_view HiddenImagePhrase =
    "La imatge queda amagada fins que comprovis la predicció.";

// "Trama desactivada; feixos de llum activats.", and the lesson's tools that
// are on: " Eines: mesures, tercer raig."
std::string OptionsPhrase(SceneOptions options);

// One of the strip's numbers (MeasurementCells' order: s, s′, f′, y, y′, β)
// as a voice reads it, "s igual a menys 8,0 centímetres"; the image's ones
// left to predict while the prediction is on.
std::string MeasuredPhrase(const SceneFacts& f, std::size_t cell);

}  // namespace optica
