// The program's options, "Trama" and "Feixos de llum" in "Opcions", and the
// lesson's tools in "Eines": their check marks are the program's to read and
// to set (view.isChecked, view.setChecked), by the program's numbers, and
// choosing one asks the program to toggle it.
import { CLIENT_HEIGHT, FEIXOS_ITEM, MESURES_ITEM, PREDICCIO_ITEM, PUNTS_2F_ITEM, STRIP_HEIGHT,
  TERCER_RAIG_ITEM, TRAMA_ITEM } from "./constants.js";
import { setClientHeight } from "./fit.js";
import { isMarked, onChoose, setMark } from "./menu.js";
import { bench } from "./program.js";
import { tell } from "./words.js";

const items = [];
for (const [number, id] of [[TRAMA_ITEM, "mnuTrama"], [FEIXOS_ITEM, "mnuFeixos"],
  [MESURES_ITEM, "mnuMesures"], [TERCER_RAIG_ITEM, "mnuTercerRaig"], [PUNTS_2F_ITEM, "mnuPunts2F"],
  [PREDICCIO_ITEM, "mnuPrediccio"]]) {
  items[number] = onChoose(id, () => bench._optica_toggle(number));
}
// "Comprova" has something to do only while "Predicció" is on.
const comprova = document.getElementById("mnuComprova");

export const optionsView = {
  isChecked(i) {
    return isMarked(items[i]);
  },
  setChecked(i, on) {
    if (!items[i]) return;  // an item this page does not have stays off
    setMark(items[i], on);
    if (i === PREDICCIO_ITEM) comprova.hidden = !on;
    // The strip below the bench: the program draws it once its toggle's
    // handling has ended, on the canvas grown for it (or shrunk back).
    if (i === MESURES_ITEM) {
      queueMicrotask(() => setClientHeight(CLIENT_HEIGHT + (on ? STRIP_HEIGHT : 0)));
    }
    // The new mark is told once the toggle's handling has ended.
    queueMicrotask(() => tell(true));
  },
};
