#pragma once

#include "web/bench_page.h"

namespace optica {

// Hands the page's script what a screen reader needs: the scene's description
// and each handle's name, value and number, in the handles' keyboard order.
void TellPageInWords(const BenchPage& page);

}  // namespace optica
