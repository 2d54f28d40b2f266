// "Pantalla completa": the page fills the screen (fit.js scales the bench to
// it) until Escape or the same item again. A browser with no full-screen
// mode, or a frame that does not allow it, does not show the item.
"use strict";

const fullScreenItem = document.getElementById("mnuPantalla");

if (document.fullscreenEnabled) {
  menuActions.set(fullScreenItem, () => {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
      return;
    }
    document.documentElement.requestFullscreen().catch(() => showNotice(
      "El navegador no ha deixat posar la pàgina a pantalla completa.", { alert: true }));
  });
  document.addEventListener("fullscreenchange", () => fullScreenItem.setAttribute(
    "aria-checked", document.fullscreenElement ? "true" : "false"));
} else {
  dropMenuItem(fullScreenItem);
}
