// The bench for the keyboard and screen readers.
"use strict";

// Tab visits the five handles after the menu; the arrows move the focused
// one through the same drag step as a pointer (the program refuses what a
// drag would refuse). When a drag, a key step or a toggle ends, the program
// hands over the whole scene in words, the canvas' description, and one
// short sentence of what changed, for a polite live region.
const handleBox = document.getElementById("handles");
const handles = [...handleBox.querySelectorAll(".handle")];
const sceneText = document.getElementById("scene");
const changeText = document.getElementById("sceneChange");
const VERTICAL = [false, true, false, false, true];
const ARROWS = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -1, ArrowDown: 1 };
const numbers = [0, 0, 0, 0, 0];  // object x, height, lens x, focal point x, axis y
const FAR = 1e9;
let stepping = false;

view.describe = (bytes) => {
  sceneText.textContent = decoder.decode(bytes);
};
view.announce = (bytes) => {
  changeText.textContent = decoder.decode(bytes);
};
view.handle = (i, name, value, number) => {
  const h = handles[i];
  const label = decoder.decode(name), text = decoder.decode(value);
  if (h.getAttribute("aria-label") !== label) h.setAttribute("aria-label", label);
  if (h.getAttribute("aria-valuetext") !== text) h.setAttribute("aria-valuetext", text);
  numbers[i] = number;
};

// Each handle's box over the bench, kept inside the canvas so that its focus
// ring shows even when the handle itself lies off the visible bench.
const SIDE = 24;  // the least width and height, a finger's target
function box(i) {
  const [objectX, height, lensX, focusX, axisY] = numbers;
  const tipY = axisY - height;
  switch (i) {
    case 0: return [objectX - SIDE / 2, Math.min(tipY, axisY) - 4, SIDE, Math.abs(height) + 8];
    case 1: return [objectX - SIDE / 2, tipY - SIDE / 2, SIDE, SIDE];
    case 2: return [lensX - SIDE / 2, axisY - 134, SIDE, 268];
    case 3: return [focusX - SIDE / 2, axisY - SIDE / 2, SIDE, SIDE];
    default: return [0, axisY - SIDE / 2, WIDTH, SIDE];
  }
}
function clamp(v, lo, hi) {
  return Math.min(Math.max(v, lo), hi);
}
// The range is the drag rules' where they set one: the object stays 2
// pixels left of the lens, the lens 2 right of the object, the focal point 1
// right of the lens; elsewhere a bound that no drag reaches.
function range(i) {
  const [objectX, , lensX] = numbers;
  return [i === 2 ? objectX + 2 : i === 3 ? lensX + 1 : -FAR, i === 0 ? lensX - 2 : FAR];
}
function placeHandles() {
  handles.forEach((h, i) => {
    const [min, max] = range(i);
    h.setAttribute("aria-valuemin", String(Math.round(min)));
    h.setAttribute("aria-valuemax", String(Math.round(max)));
    h.setAttribute("aria-valuenow", String(Math.round(clamp(numbers[i], -FAR, FAR))));
    let [x, y, w, ht] = box(i);
    w = clamp(w, SIDE, WIDTH);
    ht = clamp(ht, SIDE, HEIGHT);
    h.style.left = clamp(x, 0, WIDTH - w) + "px";
    h.style.top = clamp(y, 0, HEIGHT - ht) + "px";
    h.style.width = w + "px";
    h.style.height = ht + "px";
  });
}

// Asks the program for the handles' values and, with `scene`, for the
// scene in words.
function tell(scene) {
  if (ended || !bench) return;
  bench._optica_tell(scene ? 1 : 0);
  placeHandles();
}

function onHandleKey(e) {
  if (ended || !bench) return;
  const i = handles.indexOf(e.target);
  if (i < 0) return;
  if (e.key === "Escape") {
    // Out of the bench, back to the menu.
    e.preventDefault();
    menuButton.focus();
    return;
  }
  const sign = ARROWS[e.key];
  if (!sign || e.altKey || e.ctrlKey || e.metaKey) return;
  if ((e.key === "ArrowUp" || e.key === "ArrowDown") !== VERTICAL[i]) return;
  e.preventDefault();
  bench._optica_key_step(i, sign * (e.shiftKey ? 10 : 1));
  stepping = true;
  tell(false);
}
// A held arrow repeats its step; the scene is told once the key is let go.
function onHandleKeyUp(e) {
  if (!stepping || !(e.key in ARROWS)) return;
  stepping = false;
  tell(true);
}
function afterDrag() {
  tell(true);
}
handleBox.addEventListener("keydown", onHandleKey);
handleBox.addEventListener("keyup", onHandleKeyUp);
handleBox.addEventListener("focusin", () => closeMenu(false));
canvas.addEventListener("pointerup", afterDrag);
canvas.addEventListener("pointercancel", afterDrag);
// A toggle's new mark is told once the toggle's handling has ended.
const setChecked = view.setChecked;
view.setChecked = (i, on) => {
  setChecked(i, on);
  queueMicrotask(() => tell(true));
};
function startWords() {
  tell(true);
  handleBox.hidden = false;
}
function endWords() {
  handleBox.removeEventListener("keydown", onHandleKey);
  handleBox.removeEventListener("keyup", onHandleKeyUp);
  canvas.removeEventListener("pointerup", afterDrag);
  canvas.removeEventListener("pointercancel", afterDrag);
  handleBox.hidden = true;
}
