// The mouse, the pen and the finger on the bench, handed to the program
// as the desktop's press, move and release.
import { POINTER_KINDS } from "./constants.js";
import { showCursor } from "./cursor.js";
import { benchPlace } from "./fit.js";
import { closeMenu } from "./menu.js";
import { bench, running } from "./program.js";
import { canvas } from "./view.js";
import { tell } from "./words.js";

// The pointer's kind as the program numbers it; any other type is a mouse.
const kind = (e) => POINTER_KINDS[e.pointerType] ?? POINTER_KINDS.mouse;
const BUTTON_BITS = [1, 4, 2, 8, 16];
let captured = null;  // the pointer of the drag under way

function where(e) {
  return benchPlace(e.clientX, e.clientY);
}

function onDown(e) {
  if (!running() || !e.isPrimary) return;
  e.preventDefault();
  closeMenu(false);
  captured = e.pointerId;
  canvas.setPointerCapture(e.pointerId);
  const [x, y] = where(e);
  bench._optica_pointer_down(kind(e), x, y);
  showCursor();
}
function onMove(e) {
  if (!running() || !e.isPrimary) return;
  const [x, y] = where(e);
  if (e.button >= 0 && e.pointerType === "mouse") {
    // A second mouse button pressed or released during a drag: a press or a
    // release of its own, as the desktop sees it.
    if (e.buttons & BUTTON_BITS[e.button]) bench._optica_pointer_down(POINTER_KINDS.mouse, x, y);
    else bench._optica_pointer_up();
  } else {
    bench._optica_pointer_move(kind(e), x, y);
  }
  showCursor();
}
function onUp(e) {
  if (running() && e.isPrimary) {
    captured = null;
    bench._optica_pointer_up();
    showCursor();
  }
  // A drag has ended: the scene in words catches up with the picture.
  tell(true);
}
const listeners = { pointerdown: onDown, pointermove: onMove, pointerup: onUp, pointercancel: onUp };
for (const [type, listener] of Object.entries(listeners)) canvas.addEventListener(type, listener);
canvas.addEventListener("contextmenu", (e) => e.preventDefault());
// No scrolling or zooming by a finger on the bench, in browsers that
// ignore touch-action.
canvas.addEventListener("touchstart", (e) => e.preventDefault(), { passive: false });

// The bench takes no more pointers ("Sortir"), and lets go of the one it holds.
export function endPointer() {
  for (const [type, listener] of Object.entries(listeners)) canvas.removeEventListener(type, listener);
  if (captured !== null && canvas.hasPointerCapture(captured)) canvas.releasePointerCapture(captured);
}
