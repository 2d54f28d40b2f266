// "Sortir": the page stops handling anything and says so.
import { PROGRAM_NAME } from "./constants.js";
import { onChoose } from "./menu.js";
import { showMessage } from "./message.js";
import { endPointer } from "./pointer.js";
import { bench, end } from "./program.js";
import { endWords } from "./words.js";

function quit() {
  end();
  bench._optica_quit();
  endWords();
  endPointer();
  document.getElementById("app").hidden = true;
  showMessage("El programa s'ha acabat. Per tornar-lo a començar, torneu a carregar " +
    "la pàgina (tecla F5, o el botó de recarregar del navegador).");
  document.title = PROGRAM_NAME + " - acabat";
  // Closes the tab where the browser lets a page close itself.
  window.close();
}
onChoose("mnuSortir", quit);
