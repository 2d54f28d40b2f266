// The items with a check mark that the program reads and sets ("Trama",
// "Feixos de llum" and the lesson's tools), by the program's numbers
// (view.isChecked, view.setChecked); choosing one asks the program to toggle
// it. An item that the page does not have is off and stays off.
import { CHECK_ITEMS } from "./constants.js";
import { isMarked, onChoose, setMark } from "./menu.js";
import { bench } from "./program.js";
import { tell } from "./words.js";

const items = [];
for (const [id, number] of Object.entries(CHECK_ITEMS)) {
  if (document.getElementById(id)) items[number] = onChoose(id, () => bench._optica_toggle(number));
}

export const optionsView = {
  isChecked(i) {
    return items[i] !== undefined && isMarked(items[i]);
  },
  setChecked(i, on) {
    if (items[i] !== undefined) setMark(items[i], on);
    // The new mark is told once the toggle's handling has ended.
    queueMicrotask(() => tell(true));
  },
};
