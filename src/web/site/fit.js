// The page fills its window, its frame or the screen: the menu bar and the
// bench scaled evenly, centred, the rest in the page's colour. The canvas is
// not stretched with the rest: it holds the bench at the scale times the
// device pixel ratio, on whole device pixels, and the program draws every
// device pixel of it (view.js), as sharp as the desktop at that ratio.
import { running, bench } from "./program.js";
import { canvas, screenSurface } from "./view.js";

const app = document.getElementById("app");
const stage = document.getElementById("stage");
let benchScale = 1;  // CSS pixels a bench pixel
let fittedPixelRatio = 0;  // the device pixel ratio the page was fitted at

// A page coordinate on a whole device pixel; on a whole CSS pixel too where
// that is one.
function onDevicePixel(v, dpr) {
  return Math.round(Math.round(v) * dpr) / dpr;
}

// Fits the page to its viewport; a new ratio resizes the canvas and draws
// the bench again at once, in the same frame, so no stretched picture shows.
function fit() {
  if (app.hidden) return;
  const dpr = window.devicePixelRatio || 1;
  const w = app.offsetWidth, h = app.offsetHeight;  // unscaled
  const W = document.documentElement.clientWidth, H = document.documentElement.clientHeight;
  if (!w || !h || !W || !H) return;
  const s = Math.min(W / w, H / h);
  // The app is moved so that the canvas' corner lies on a device pixel.
  const x = app.clientLeft + stage.offsetLeft, y = app.clientTop + stage.offsetTop;
  const left = onDevicePixel((W - s * w) / 2 + s * x, dpr) - s * x;
  const top = onDevicePixel((H - s * h) / 2 + s * y, dpr) - s * y;
  app.style.transform = "translate(" + left + "px, " + top + "px) scale(" + s + ")";
  // The bench's ratio in 65536ths, as Qt's paint devices hold theirs: the
  // desktop scaled by as much draws at the very same ratio.
  const ratio = Math.max(1, Math.floor(s * dpr * 65536)) / 65536;
  benchScale = ratio / dpr;
  fittedPixelRatio = dpr;
  if (ratio === screenSurface.ratio) return;
  screenSurface.fit(ratio);
  // In the app's unscaled pixels: one canvas pixel a device pixel on screen.
  canvas.style.width = canvas.width / (s * dpr) + "px";
  canvas.style.height = canvas.height / (s * dpr) + "px";
  if (running()) bench._optica_paint();
}

// A resolution query fires when the device pixel ratio changes (zoom,
// another screen); some changes (emulated screens) come only with a resize,
// or a few frames after it with no event of their own, so a resize also
// fits again over the next frames.
let ratioQuery = null;
export function refit() {
  const before = fittedPixelRatio;
  fit();
  if (ratioQuery && fittedPixelRatio === before) return;
  if (ratioQuery) ratioQuery.removeEventListener("change", refit);
  ratioQuery = matchMedia("(resolution: " + fittedPixelRatio + "dppx)");
  ratioQuery.addEventListener("change", refit);
}
let framesToWatch = 0;
function watchFrames() {
  refit();
  if (--framesToWatch > 0) requestAnimationFrame(watchFrames);
}
window.addEventListener("resize", () => {
  if (framesToWatch <= 0) requestAnimationFrame(watchFrames);
  framesToWatch = 30;
  refit();
});
// The notice under the bench changes the page's height.
new ResizeObserver(refit).observe(app);

// A point of the window in bench pixels, unrounded: the program takes the
// pixel under it.
export function benchPlace(clientX, clientY) {
  const r = canvas.getBoundingClientRect();
  return [(clientX - r.left) / benchScale, (clientY - r.top) / benchScale];
}
