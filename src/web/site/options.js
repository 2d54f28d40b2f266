// The program's two options, "Trama" and "Feixos de llum": their check marks
// are the program's to read and to set (view.isChecked, view.setChecked), by
// the program's numbers, and choosing one asks the program to toggle it.
import { FEIXOS_ITEM, TRAMA_ITEM } from "./constants.js";
import { isMarked, onChoose, setMark } from "./menu.js";
import { bench } from "./program.js";
import { tell } from "./words.js";

const items = [];
for (const [number, id] of [[TRAMA_ITEM, "mnuTrama"], [FEIXOS_ITEM, "mnuFeixos"]]) {
  items[number] = onChoose(id, () => bench._optica_toggle(number));
}

export const optionsView = {
  isChecked(i) {
    return isMarked(items[i]);
  },
  setChecked(i, on) {
    setMark(items[i], on);
    // The new mark is told once the toggle's handling has ended.
    queueMicrotask(() => tell(true));
  },
};
