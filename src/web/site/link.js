// The scene's link. The address's fragment (after '#', never sent to a
// server) names a prepared scene: the page opens it at start and whenever the
// fragment is changed by hand; it never follows the drags, so a reload goes
// back to the scene that was opened. "Copia l'enllaç" gives the scene as it
// is now.
import { UNLINKABLE_SCENE } from "./constants.js";
import { closeMenu, onChoose } from "./menu.js";
import { closeNotice, showNotice } from "./notice.js";
import { bench, decoded, handedBack, running } from "./program.js";
import { tell } from "./words.js";

const encoder = new TextEncoder();

// What the program tells the page of a link it could not open (view.linkProblem).
export const linkView = {
  linkProblem(bytes) {
    showNotice(decoded(bytes), { alert: true });
  },
};

// Opens the scene that the fragment names, or says what was wrong with it
// and opens the start-up scene. At start, no fragment leaves the start-up
// scene as it is; later, an emptied one brings it back.
export function openAddressScene(atStart) {
  const fragment = location.hash.slice(1);
  if (!fragment && atStart) return;
  closeNotice(false);
  if (!fragment) {
    bench._optica_open_start();
    return;
  }
  // The program reads the link's bytes from the view while it opens it.
  const view = bench.view;
  view.opening = encoder.encode(fragment);
  try {
    bench._optica_open_link(view.opening.length);
  } finally {
    delete view.opening;
  }
}

window.addEventListener("hashchange", () => {
  if (!running()) return;
  closeMenu(false);
  openAddressScene(false);
  tell(true);
});

// The page's address with the scene as it is now, or null when the scene
// holds a value beyond what a link can.
function sceneAddress() {
  const link = handedBack("link", () => bench._optica_link());
  return link === null ? null : location.href.split("#")[0] + "#" + link;
}

function copyLink() {
  const address = sceneAddress();
  if (address === null) {
    showNotice(UNLINKABLE_SCENE, { alert: true });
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
onChoose("mnuCopia", copyLink);
