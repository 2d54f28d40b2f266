// The mouse, the pen and the finger on the bench, handed to the program
// as the desktop's press, move and release.
"use strict";

// A hover sets the default shape, then the handle's; the page shows the last
// one when the event's handling ends, and touches the style only on a change.
let wantedCursor = 0, shownCursor = 0;
function showCursor() {
  if (wantedCursor === shownCursor) return;
  shownCursor = wantedCursor;
  canvas.style.cursor = CURSORS[wantedCursor] || "default";
}
// The pointer's kind as the program numbers it (page_numbers.h).
const KINDS = { mouse: 0, pen: 1, touch: 2 };
const BUTTON_BITS = [1, 4, 2, 8, 16];
let captured = null;  // the pointer of the drag under way

function where(e) {
  return benchPlace(e.clientX, e.clientY);
}

function onDown(e) {
  if (ended || !bench || !e.isPrimary) return;
  e.preventDefault();
  closeMenu(false);
  captured = e.pointerId;
  canvas.setPointerCapture(e.pointerId);
  const [x, y] = where(e);
  bench._optica_pointer_down(KINDS[e.pointerType] ?? KINDS.mouse, x, y);
  showCursor();
}
function onMove(e) {
  if (ended || !bench || !e.isPrimary) return;
  const [x, y] = where(e);
  if (e.button >= 0 && e.pointerType === "mouse") {
    // A second mouse button pressed or released during a drag: a press or a
    // release of its own, as the desktop sees it.
    if (e.buttons & BUTTON_BITS[e.button]) bench._optica_pointer_down(KINDS.mouse, x, y);
    else bench._optica_pointer_up();
  } else {
    bench._optica_pointer_move(KINDS[e.pointerType] ?? KINDS.mouse, x, y);
  }
  showCursor();
}
function onUp(e) {
  if (ended || !bench || !e.isPrimary) return;
  captured = null;
  bench._optica_pointer_up();
  showCursor();
}
canvas.addEventListener("pointerdown", onDown);
canvas.addEventListener("pointermove", onMove);
canvas.addEventListener("pointerup", onUp);
canvas.addEventListener("pointercancel", onUp);
canvas.addEventListener("contextmenu", (e) => e.preventDefault());
// No scrolling or zooming by a finger on the bench, in browsers that
// ignore touch-action.
canvas.addEventListener("touchstart", (e) => e.preventDefault(), { passive: false });
