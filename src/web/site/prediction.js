// "Comprova": the student's prediction of the image checked against the
// image, by the item of "Eines" or by Enter on the marker; the program says
// how far and how right it was, which the page shows and a screen reader
// hears (the notice's status region).
import { onChoose } from "./menu.js";
import { showNotice } from "./notice.js";
import { bench, handedBack, running } from "./program.js";
import { tell } from "./words.js";

export function check() {
  if (!running()) return;
  const verdict = handedBack("verdict", () => bench._optica_check());
  if (verdict !== null) showNotice(verdict);
  tell(true);
}
onChoose("mnuComprova", check);
