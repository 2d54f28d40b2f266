// "Pantalla completa": the page fills the screen (fit.js scales the bench to
// it) until Escape or the same item again. A browser with no full-screen
// mode, or a frame that does not allow it, does not show the item.
import { dropMenuItem, onChoose, setMark } from "./menu.js";
import { showNotice } from "./notice.js";

const refused = () => showNotice("El navegador no ha deixat posar la pàgina a pantalla completa.",
  { alert: true });

if (document.fullscreenEnabled) {
  const item = onChoose("mnuPantalla", () => {
    if (document.fullscreenElement) {
      // Refused only when the page has already left full screen by itself.
      document.exitFullscreen().catch((e) => console.warn("exitFullscreen:", e));
      return;
    }
    document.documentElement.requestFullscreen().catch(refused);
  });
  document.addEventListener("fullscreenchange", () => setMark(item, document.fullscreenElement !== null));
} else {
  dropMenuItem(document.getElementById("mnuPantalla"));
}
