#pragma once

#include <string>

#include "bench/scene_facts.h"

namespace optica {

// What a listener is told after a drag, a key step or a toggle, instead of the
// whole description again: one short Catalan sentence of what changed from
// `before` to `after`, or nothing when nothing a listener cares about did.
//   - an option switched: "Trama activada.";
//   - the image's nature (none, real or virtual, inverted or upright, larger
//     or smaller), with the object's place when that changed too: "Objecte
//     entre una i dues distàncies focals: ara la imatge és real, invertida i
//     més gran.", and whether it can be seen when that changed;
//   - only whether the image can be seen: "Ara la imatge no es veu, queda més
//     a la dreta.";
//   - only the image's numbers as they are said: "Imatge a 171 píxels de la
//     lent, de 36 píxels d'alçada (augment menys 0,71).";
//   - nothing for what changes no word of the image: the axis moved within
//     sight, or the object moved with no image before or after.
std::string DescribeChange(const SceneFacts& before, const SceneFacts& after);

}  // namespace optica
