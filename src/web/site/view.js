// The canvas that the WebAssembly bench draws on: the window services'
// calls, made at once in client or device pixels, and the backing store
// kept at the device pixel ratio.
"use strict";

const WIDTH = 563;
const HEIGHT = 316;
const BACKGROUND = 0xefefef;
const FONT = 'bold 11px "MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans", sans-serif';
const CURSORS = { 0: "default", 7: "ns-resize", 9: "ew-resize" };

const canvas = document.getElementById("bench");
const ctx = canvas.getContext("2d", { alpha: false });
const message = document.getElementById("message");
const items = [document.getElementById("mnuTrama"), document.getElementById("mnuFeixos")];
const decoder = new TextDecoder();

let ratio = 1;
let bench = null;  // the module, once started
let ended = false;
let textAscent = 11;
// Set by the tests: every fill, segment and text of the last redraw, to tell
// lines along rows and columns (device pixels) from slanted lines and text
// (client pixels).
let trace = null;

function colour(rgb) {
  return "#" + rgb.toString(16).padStart(6, "0");
}

// What the context holds now, so that a redraw sets each only when it
// changes: whether it draws in client or device pixels, the colours, the dashes.
let scaled = null, fill = null, stroke = null, dashed = null;
function inDevicePixels() {
  if (scaled !== false) ctx.setTransform(1, 0, 0, 1, 0, 0);
  scaled = false;
}
function inClientPixels() {
  if (scaled !== true) ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  scaled = true;
}
function fillWith(rgb) {
  if (fill !== rgb) ctx.fillStyle = colour(rgb);
  fill = rgb;
}
function strokeWith(rgb) {
  if (stroke !== rgb) ctx.strokeStyle = colour(rgb);
  stroke = rgb;
}

const view = {
  cls() {
    inDevicePixels();
    fillWith(BACKGROUND);
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    if (trace) trace.length = 0;
  },
  ratio() {
    return ratio;
  },
  // A line along a row or a column: the device pixels that the module chose.
  fill(x, y, width, height, rgb) {
    if (trace) trace.push([x, y, width, height, 1, rgb]);
    inDevicePixels();
    fillWith(rgb);
    ctx.fillRect(x, y, width, height);
  },
  // Any other line, in client pixels.
  line(x1, y1, x2, y2, rgb, dotted) {
    if (trace) trace.push([x1, y1, x2, y2, 0, rgb]);
    inClientPixels();
    // The pen runs along the middle of the client pixels it covers.
    let fx = x1 + 0.5, fy = y1 + 0.5, tx = x2 + 0.5, ty = y2 + 0.5;
    if (fx === tx && fy === ty) {
      fillWith(rgb);
      ctx.fillRect(x1, y1, 1, 1);
      return;
    }
    strokeWith(rgb);
    if (dotted) {
      // One pixel in three along the longer axis, from the outer edge of the
      // first pixel to that of the last.
      const rx = tx - fx, ry = ty - fy;
      const steps = Math.max(Math.abs(rx), Math.abs(ry));
      const dot = Math.hypot(rx, ry) / steps;
      fx -= rx * 0.5 / steps; fy -= ry * 0.5 / steps;
      tx += rx * 0.5 / steps; ty += ry * 0.5 / steps;
      ctx.setLineDash([dot, 2 * dot]);
      ctx.lineCap = "butt";
      dashed = true;
    } else if (dashed !== false) {
      ctx.setLineDash([]);
      ctx.lineCap = "square";
      dashed = false;
    }
    ctx.beginPath();
    ctx.moveTo(fx, fy);
    ctx.lineTo(tx, ty);
    ctx.stroke();
  },
  print(x, y, rgb, bytes) {
    inClientPixels();
    fillWith(rgb);
    const text = decoder.decode(bytes);
    if (trace) trace.push([x, y, x + ctx.measureText(text).width, y + 14, 2, rgb]);
    // Placed by its top-left corner.
    ctx.fillText(text, x, y + textAscent);
  },
  cursor(shape) {
    wantedCursor = shape;
  },
  isChecked(i) {
    return items[i].getAttribute("aria-checked") === "true";
  },
  setChecked(i, on) {
    items[i].setAttribute("aria-checked", on ? "true" : "false");
  },
};

// The backing store follows the device pixel ratio, and the bench is drawn
// again whenever the ratio changes (zoom, another screen). A new size resets
// the context, so its settings are made again.
function fitRatio() {
  ratio = window.devicePixelRatio || 1;
  canvas.width = Math.round(WIDTH * ratio);
  canvas.height = Math.round(HEIGHT * ratio);
  canvas.style.width = WIDTH + "px";
  canvas.style.height = HEIGHT + "px";
  scaled = fill = stroke = dashed = null;
  ctx.lineWidth = 1;
  ctx.font = FONT;
  ctx.textBaseline = "alphabetic";
  const m = ctx.measureText("Ág");
  textAscent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : 11;
}
function ratioChanged() {
  if ((window.devicePixelRatio || 1) === ratio) return;
  fitRatio();
  if (bench && !ended) bench._optica_paint();
  watchRatio();
}
// A resolution query fires when the ratio changes; some changes (emulated
// screens) come only with a resize, or a few frames after it with no event
// of their own, so a resize also looks again over the next frames.
let query = null;
function watchRatio() {
  if (query) query.removeEventListener("change", ratioChanged);
  query = matchMedia("(resolution: " + ratio + "dppx)");
  query.addEventListener("change", ratioChanged);
}
let framesToWatch = 0;
function watchFrames() {
  ratioChanged();
  if (--framesToWatch > 0) requestAnimationFrame(watchFrames);
}
window.addEventListener("resize", () => {
  if (framesToWatch <= 0) requestAnimationFrame(watchFrames);
  framesToWatch = 30;
  ratioChanged();
});
