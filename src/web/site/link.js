// The scene's link. The address's fragment (after '#', never sent to a
// server) names a prepared scene: the page opens it at start and whenever the
// fragment is changed by hand; it never follows the drags, so a reload goes
// back to the scene that was opened. "Copia l'enllaç" gives the scene as it
// is now.
"use strict";

const encoder = new TextEncoder();
let linkText = null;  // what the program handed back for the scene now

// The program reads the link's bytes from here while it opens it.
view.opening = null;
view.linkProblem = (bytes) => showNotice(decoder.decode(bytes), { alert: true });
view.link = (bytes) => {
  linkText = bytes === null ? null : decoder.decode(bytes);
};

// Opens the scene that the fragment names, or says what was wrong with it
// and opens the start-up scene. At start, no fragment leaves the start-up
// scene as it is; later, an emptied one brings it back.
function openAddressScene(atStart) {
  const fragment = location.hash.slice(1);
  if (!fragment && atStart) return;
  closeNotice(false);
  if (!fragment) {
    bench._optica_open_start();
    return;
  }
  view.opening = encoder.encode(fragment);
  try {
    bench._optica_open_link(view.opening.length);
  } finally {
    view.opening = null;
  }
}

window.addEventListener("hashchange", () => {
  if (ended || !bench) return;
  closeMenu(false);
  openAddressScene(false);
  tell(true);
});

// The page's address with the scene as it is now, or null when the scene
// holds a value beyond what a link can.
function sceneAddress() {
  bench._optica_link();
  return linkText === null ? null : location.href.split("#")[0] + "#" + linkText;
}

function copyLink() {
  const address = sceneAddress();
  if (address === null) {
    showNotice("Aquesta escena no es pot posar en un enllaç: un enllaç només guarda posicions " +
      "d'entre -32767 i 32767 píxels, i aquesta en té alguna de més lluny.", { alert: true });
    return;
  }
  const share = typeof navigator.share === "function" ? address : null;
  const copied = () => showNotice("Enllaç copiat", { share });
  // Where the clipboard cannot be written (an old browser, a page opened
  // from a file, a permission refused), the link waits selected in a field.
  const uncopied = () => showNotice("No s'ha pogut copiar l'enllaç: està seleccionat al camp de " +
    "sota, copieu-lo amb Ctrl+C (o mantingueu-hi el dit i trieu «Copia»).", { field: address, share });
  if (navigator.clipboard && typeof navigator.clipboard.writeText === "function") {
    navigator.clipboard.writeText(address).then(copied, uncopied);
  } else {
    uncopied();
  }
}
menuActions.set(document.getElementById("mnuCopia"), copyLink);
