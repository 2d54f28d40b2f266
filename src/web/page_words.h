#pragma once

#include "web/bench_page.h"

namespace optica {

// Hands the page's script what a screen reader needs and where each handle's
// element lies, in the handles' keyboard order (view.handle): its name, its
// value in words, its slider (value, bounds, orientation) and its box over
// the bench, as the core has them; with `scene`, also the scene's whole
// description when it changed (view.describe) and the short sentence of what
// changed, when there is one (view.announce). Each box is at least
// `leastBox` on a side (LeastBoxSide of the page's scale).
void TellPageInWords(BenchPage& page, bool scene, double leastBox);

}  // namespace optica
