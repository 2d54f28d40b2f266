// "Sortir": the page stops handling anything and says so.
"use strict";

function quit() {
  ended = true;
  bench._optica_quit();
  endWords();
  for (const t of ["pointerdown", "pointermove", "pointerup", "pointercancel"]) {
    canvas.removeEventListener(t, t === "pointerdown" ? onDown : t === "pointermove" ? onMove : onUp);
  }
  if (captured !== null && canvas.hasPointerCapture(captured)) canvas.releasePointerCapture(captured);
  document.getElementById("app").hidden = true;
  message.textContent = "El programa s'ha acabat. Per tornar-lo a començar, torneu a carregar " +
    "la pàgina (tecla F5, o el botó de recarregar del navegador).";
  message.hidden = false;
  document.title = "Òptica geomètrica - acabat";
  // Closes the tab where the browser lets a page close itself.
  window.close();
}
