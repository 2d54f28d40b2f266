// The bench for the keyboard and screen readers.
import { HANDLE_COUNT, SLIDER_KEYS } from "./constants.js";
import { closeMenu, focusMenuBar } from "./menu.js";
import { bench, decoded, running } from "./program.js";

// Tab visits the five handles after the menu. Each is the page's own slider,
// so that a screen reader can move it by its increment and decrement too (the
// swipes on a touch screen); the program hands over each one's name, value,
// bounds, orientation and box. A key on a handle, and a value that a screen
// reader sets, go to the program, which moves the handle through the same drag
// as a pointer (it refuses what a drag would refuse). When a drag, a key step
// or a toggle ends, the program hands over the whole scene in words, the
// canvas' description, and one short sentence of what changed, for a polite
// live region; the key L on a handle puts the whole description there.
const handleBox = document.getElementById("handles");
const handles = [...handleBox.querySelectorAll(".handle")];
const sceneText = document.getElementById("scene");
const changeText = document.getElementById("sceneChange");
// The keys on a slider, by the program's numbers.
const sliderKeys = new Map(Object.entries(SLIDER_KEYS));
const values = new Array(HANDLE_COUNT).fill(0);  // each slider's value, as the program last told it
let stepping = false;  // a key has stepped a handle; the scene is told once it ends

let sayAgainTimer = 0;  // the whole description asked for again, once the region is heard empty
// The key on a handle that reads the whole scene, as the page names it
// (aria-keyshortcuts): L, "llegeix", no menu item's letter, and a key that a
// screen reader hands to the page on a slider.
const DESCRIBE_KEY = handles[0].getAttribute("aria-keyshortcuts").toLowerCase();
// The whole description in the live region, on demand. The same words again
// are heard again only if the region was emptied in between.
function describeAll() {
  steppingEnded();
  const text = sceneText.textContent;
  clearTimeout(sayAgainTimer);
  if (changeText.textContent !== text) {
    changeText.textContent = text;
    return;
  }
  changeText.textContent = "";
  sayAgainTimer = setTimeout(() => { changeText.textContent = text; }, 150);
}
function setAttribute(element, name, value) {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}
// What the program hands the page in words (view.describe, view.announce,
// view.handle).
export const wordsView = {
  describe(bytes) {
    sceneText.textContent = decoded(bytes);
  },
  announce(bytes) {
    clearTimeout(sayAgainTimer);
    changeText.textContent = decoded(bytes);
  },
  // A handle as the program has it: its name and value in words, its slider,
  // and its box in bench pixels (inside the canvas, so that its focus ring
  // shows even when the handle itself lies off the visible bench).
  handle(i, name, text, slider, box) {
    const h = handles[i];
    setAttribute(h, "aria-label", decoded(name));
    setAttribute(h, "aria-valuetext", decoded(text));
    h.classList.toggle("vertical", slider.vertical);
    // The bounds before the value, which the slider holds within them.
    h.min = String(slider.min);
    h.max = String(slider.max);
    h.value = String(slider.value);
    values[i] = slider.value;
    const [x, y, width, height] = box;
    h.style.left = x + "px";
    h.style.top = y + "px";
    h.style.width = width + "px";
    h.style.height = height + "px";
  },
};

// Asks the program for the handles and, with `scene`, for the scene in words.
export function tell(scene) {
  if (!running()) return;
  bench._optica_tell(scene ? 1 : 0);
}

function onHandleKey(e) {
  if (!running()) return;
  const i = handles.indexOf(e.target);
  if (i < 0) return;
  if (e.key === "Escape") {
    // Out of the bench, back to the menu.
    e.preventDefault();
    focusMenuBar(false);
    return;
  }
  if (e.altKey || e.ctrlKey || e.metaKey) return;
  if (e.key.toLowerCase() === DESCRIBE_KEY) {
    e.preventDefault();
    describeAll();
    return;
  }
  const key = sliderKeys.get(e.key);
  if (key === undefined) return;
  // The program moves the handle, or refuses to; the slider never moves by itself.
  e.preventDefault();
  bench._optica_key(i, key, e.shiftKey ? 1 : 0);
  stepping = true;
  tell(false);
}
// A held key repeats its step; the scene is told once the key is let go, or
// once its release can no longer come here: the focus has left the handle or
// the window.
function steppingEnded() {
  if (!stepping) return;
  stepping = false;
  tell(true);
}
function onHandleKeyUp(e) {
  if (sliderKeys.has(e.key)) steppingEnded();
}
// A value set on the slider itself, as a screen reader's increment,
// decrement or new value sets it: the program moves the handle there if a
// drag would, and the slider then shows where the handle is.
function onHandleValue(e) {
  if (!running()) return;
  const i = handles.indexOf(e.target);
  if (i < 0 || e.target.valueAsNumber === values[i]) return;
  bench._optica_set_value(i, e.target.valueAsNumber);
  tell(true);
}
handleBox.addEventListener("keydown", onHandleKey);
handleBox.addEventListener("keyup", onHandleKeyUp);
handleBox.addEventListener("focusout", steppingEnded);
window.addEventListener("blur", steppingEnded);
handleBox.addEventListener("input", onHandleValue);
handleBox.addEventListener("change", onHandleValue);
handleBox.addEventListener("focusin", () => closeMenu(false));
export function startWords() {
  tell(true);
  handleBox.hidden = false;
}
export function endWords() {
  handleBox.removeEventListener("keydown", onHandleKey);
  handleBox.removeEventListener("keyup", onHandleKeyUp);
  handleBox.removeEventListener("input", onHandleValue);
  handleBox.removeEventListener("change", onHandleValue);
  handleBox.hidden = true;
}
