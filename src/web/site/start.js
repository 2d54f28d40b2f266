// Starts the page: the page fitted to its window, then the WebAssembly
// bench, which draws the first scene, then the scene the address names, if
// any. The other scripts of the page, loaded before this one, share its
// top-level names.
"use strict";

// Settles once the page has all its files, whether it started or not: a new
// build's worker is offered the page only then (offline.js).
let pageStarted = Promise.resolve();

(function () {
  if (typeof createOptica !== "function") {
    window.opticaFail("falta optica.js");
    return;
  }
  refit();
  view.cls();
  pageStarted = createOptica({
    view: view,
    print: () => {},
    printErr: () => {},
    onAbort: (what) => window.opticaFail("no s'ha pogut iniciar optica.js: " + what),
  }).then((module) => {
    if (window.opticaFailed) return;
    bench = module;
    bench._optica_scale(benchScale);
    openAddressScene(true);
    startWords();
    message.hidden = true;
    document.documentElement.dataset.ready = "1";
  }, (err) => window.opticaFail("no s'ha pogut iniciar optica.js: " + err));

  // For the tests and the benchmark only.
  window.optica = {
    module: () => bench,
    traceSegments(on) { screenSurface.trace = on ? [] : null; },
    segments: () => screenSurface.trace,
    ratio: () => screenSurface.ratio,
  };
})();
