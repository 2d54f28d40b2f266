// The pointer's shape over the bench. A hover sets the default shape, then
// the handle's; the page shows the last one when the event's handling ends,
// and touches the style only on a change.
import { CURSORS } from "./constants.js";
import { canvas } from "./view.js";

let wantedCursor = 0, shownCursor = 0;

// The program's choice (view.cursor).
export function wantCursor(shape) {
  wantedCursor = shape;
}
export function showCursor() {
  if (wantedCursor === shownCursor) return;
  shownCursor = wantedCursor;
  canvas.style.cursor = CURSORS[wantedCursor] || "default";
}
