#pragma once

#include "web/bench_page.h"

namespace optica {

// Hands the page's script what a screen reader needs: each handle's name,
// value and number, in the handles' keyboard order; with `scene`, also the
// scene's whole description when it changed (view.describe) and the short
// sentence of what changed, when there is one (view.announce).
void TellPageInWords(BenchPage& page, bool scene);

}  // namespace optica
