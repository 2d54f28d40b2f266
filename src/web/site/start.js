// Starts the page: the page fitted to its window, then the WebAssembly
// bench, which draws the first scene, then the scene the address names, if
// any. Each concern is a module of its own; the view that the program calls
// is made here of theirs.
import { wantCursor } from "./cursor.js";
import { refit } from "./fit.js";
import "./full_screen.js";
import { linkView, openAddressScene } from "./link.js";
import { hideMessage } from "./message.js";
import { keepOffline } from "./offline.js";
import { optionsView } from "./options.js";
import "./picture.js";
import "./pointer.js";
import { bench, started } from "./program.js";
import "./quit.js";
import { screenSurface } from "./view.js";
import { startWords, wordsView } from "./words.js";

// What the program calls on the page: the screen's drawing, the pointer's
// shape, the menu's check marks and what it hands back in words.
const view = Object.assign(screenSurface.calls(), { cursor: wantCursor }, optionsView, wordsView,
  linkView);

// Settles once the page has all its files, whether it started or not.
let pageStarted = Promise.resolve();

if (typeof createOptica !== "function") {
  window.opticaFail("falta optica.js");
} else {
  refit();
  view.cls();
  pageStarted = createOptica({
    view,
    // A failure after start shows the page's message too (index.html).
    onAbort: (what) => window.opticaFail(bench === null
      ? "no s'ha pogut iniciar optica.js: " + what : "optica.js s'ha aturat: " + what),
  }).then((module) => {
    if (window.opticaFailed) return;
    started(module);
    openAddressScene(true);
    startWords();
    hideMessage();
    document.documentElement.dataset.ready = "1";
  }, (err) => window.opticaFail("no s'ha pogut iniciar optica.js: " + err));

  // For the tests and the benchmark only.
  window.optica = {
    module: () => bench,
    traceSegments(on) { screenSurface.trace = on ? [] : null; },
    segments: () => screenSurface.trace,
    ratio: () => screenSurface.ratio,
  };
}
keepOffline(pageStarted);
