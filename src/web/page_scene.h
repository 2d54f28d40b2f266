#pragma once

#include "web/bench_page.h"

namespace optica {

// The scene's link and its vector picture, between the program and the
// page's script (site/link.js, site/picture.js).

// Opens the link that the page holds (view.opening, `length` bytes of
// UTF-8); one that fails opens the start-up scene, and the page is told why
// (view.linkProblem).
void OpenPageLink(BenchPage& page, int length);
// Hands the page the link's text for the scene now, or null when no link can
// hold it (view.link).
void TellPageLink(const BenchPage& page);
// Hands the page the scene as an SVG document (view.svg).
void TellPageSvg(const BenchPage& page);
// "Comprova", and the verdict to the page (view.verdict), if there is one.
void CheckPagePrediction(BenchPage& page);

}  // namespace optica
