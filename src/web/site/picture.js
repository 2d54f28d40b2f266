// The scene saved for a worksheet: "Desa la imatge" as a PNG at four times
// the bench's size, "Desa la imatge vectorial" as an SVG, both on white paper
// and without the hint. The PNG is drawn by the same window services as the
// screen, pointed at a canvas of its own, so whatever the screen shows of
// the scene the picture shows too.
import { PICTURE_RATIO } from "./constants.js";
import { onChoose } from "./menu.js";
import { showNotice } from "./notice.js";
import { bench, handedBack } from "./program.js";
import { Surface } from "./view.js";

const PAPER = 0xffffff;

// The scene on a canvas of its own, at PICTURE_RATIO device pixels a pixel.
function pictureCanvas() {
  const surface = new Surface(document.createElement("canvas"), PAPER);
  surface.fit(PICTURE_RATIO);
  // The check marks and the rest come from the screen's view.
  const view = bench.view;
  bench.view = Object.assign(Object.create(view), surface.calls());
  try {
    bench._optica_draw_picture();
  } finally {
    bench.view = view;
  }
  return surface.canvas;
}

// Whether this page may save a file: "no" in a frame whose sandbox leaves
// downloads out, "unknown" in a frame of another site, whose rules the page
// cannot read, "yes" elsewhere.
function downloadsAllowed() {
  if (window.top === window) return "yes";
  let frame = null;
  try {
    frame = window.frameElement;
  } catch (e) {
    frame = null;
  }
  if (!frame) return "unknown";
  if (!frame.hasAttribute("sandbox")) return "yes";
  return frame.sandbox.contains("allow-downloads") ? "yes" : "no";
}

function saveFile(blob, name) {
  const allowed = downloadsAllowed();
  const link = document.createElement("a");
  if (allowed === "no" || !("download" in link)) {
    showNotice("No s'ha pogut desar " + name + ": " + (allowed === "no"
      ? "aquesta pàgina és dins d'un marc d'una altra pàgina que no la deixa desar fitxers. "
      : "aquest navegador no deixa desar fitxers des d'una pàgina. ") +
      "Obriu el programa en una pestanya pròpia del navegador i torneu-ho a provar.", { alert: true });
    return;
  }
  const url = URL.createObjectURL(blob);
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
  showNotice(allowed === "yes"
    ? "S'ha desat " + name + " a les baixades del navegador."
    : "S'ha demanat al navegador que desi " + name + ". Si no apareix a les baixades, és que la " +
      "pàgina on és el programa no el deixa desar fitxers: obriu-lo en una pestanya pròpia.");
}

function savePicture() {
  pictureCanvas().toBlob((blob) => {
    if (blob) saveFile(blob, "optica-escena.png");
    else showNotice("No s'ha pogut fer la imatge: el navegador no té prou memòria.", { alert: true });
  }, "image/png");
}

function saveVectorPicture() {
  const svg = handedBack("svg", () => bench._optica_picture_svg());
  saveFile(new Blob([svg], { type: "image/svg+xml" }), "optica-escena.svg");
}

onChoose("mnuDesa", savePicture);
onChoose("mnuDesaVectorial", saveVectorPicture);
