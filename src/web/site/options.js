// The items with a check mark that the program reads and sets ("Trama",
// "Feixos de llum" and the lesson's tools), by the program's numbers
// (view.isChecked, view.setChecked); choosing one asks the program to toggle
// it. An item that the page does not have is off and stays off. "Mesures"
// grows the bench by the strip, "Predicció" shows "Comprova".
import { CHECK_ITEMS, CLIENT_HEIGHT, STRIP_HEIGHT } from "./constants.js";
import { setClientHeight } from "./fit.js";
import { isMarked, onChoose, setMark } from "./menu.js";
import { bench } from "./program.js";
import { tell } from "./words.js";

const items = [];
for (const [id, number] of Object.entries(CHECK_ITEMS)) {
  if (document.getElementById(id)) items[number] = onChoose(id, () => bench._optica_toggle(number));
}
// "Comprova" has something to do only while "Predicció" is on.
const comprova = document.getElementById("mnuComprova");

export const optionsView = {
  isChecked(i) {
    return items[i] !== undefined && isMarked(items[i]);
  },
  setChecked(i, on) {
    if (items[i] === undefined) return;  // an item this page does not have stays off
    setMark(items[i], on);
    if (i === CHECK_ITEMS.mnuPrediccio) comprova.hidden = !on;
    // The strip below the bench: the program draws it once its toggle's
    // handling has ended, on the canvas grown for it (or shrunk back).
    if (i === CHECK_ITEMS.mnuMesures) {
      queueMicrotask(() => setClientHeight(CLIENT_HEIGHT + (on ? STRIP_HEIGHT : 0)));
    }
    // The new mark is told once the toggle's handling has ended.
    queueMicrotask(() => tell(true));
  },
};
