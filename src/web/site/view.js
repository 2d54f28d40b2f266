// The canvas that the WebAssembly bench draws on: the window services'
// calls, made at once in client or device pixels, at the ratio of the
// canvas' device pixels to the bench's pixels (fit.js sets it).
import { CLIENT_HEIGHT, CLIENT_WIDTH, PAGE_BACKGROUND, WINDOW_FONT, WINDOW_FONT_PIXELS } from "./constants.js";
import { decoded } from "./program.js";

export const canvas = document.getElementById("bench");

function colour(rgb) {
  return "#" + rgb.toString(16).padStart(6, "0");
}

// A canvas that the window services draw on, the bench's client area at
// `ratio` device pixels a client pixel, on paper of one colour.
export class Surface {
  constructor(target, paper) {
    this.canvas = target;
    this.ctx = target.getContext("2d", { alpha: false });
    this.paper = paper;
    this.ratio = 0;  // until fitted
    this.clientHeight = CLIENT_HEIGHT;  // the bench's, and the strip's while it shows
    this.textAscent = WINDOW_FONT_PIXELS;
    // Set by the tests: every fill, segment and text of the last redraw, to
    // tell lines along rows and columns (device pixels) from slanted lines and
    // text (client pixels).
    this.trace = null;
    this.forget();
  }

  // What the context holds now, so that a redraw sets each only when it
  // changes: whether it draws in client or device pixels, the colours, the dashes.
  forget() {
    this.scaled = this.filling = this.stroking = this.dashed = null;
  }

  // A new size resets the context, so its settings are made again.
  fit(ratio) {
    const ctx = this.ctx;
    this.ratio = ratio;
    this.canvas.width = Math.round(CLIENT_WIDTH * ratio);
    this.canvas.height = Math.round(this.clientHeight * ratio);
    this.forget();
    ctx.lineWidth = 1;
    ctx.font = WINDOW_FONT;
    ctx.textBaseline = "alphabetic";
    const m = ctx.measureText("Ág");
    this.textAscent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : WINDOW_FONT_PIXELS;
  }

  inDevicePixels() {
    if (this.scaled !== false) this.ctx.setTransform(1, 0, 0, 1, 0, 0);
    this.scaled = false;
  }
  inClientPixels() {
    const r = this.ratio;
    if (this.scaled !== true) this.ctx.setTransform(r, 0, 0, r, 0, 0);
    this.scaled = true;
  }
  fillWith(rgb) {
    if (this.filling !== rgb) this.ctx.fillStyle = colour(rgb);
    this.filling = rgb;
  }
  strokeWith(rgb) {
    if (this.stroking !== rgb) this.ctx.strokeStyle = colour(rgb);
    this.stroking = rgb;
  }

  // The drawing calls of the window services (canvas_window_services.cpp).
  calls() {
    const s = this, ctx = this.ctx;
    return {
      cls() {
        s.inDevicePixels();
        s.fillWith(s.paper);
        ctx.fillRect(0, 0, s.canvas.width, s.canvas.height);
        if (s.trace) s.trace.length = 0;
      },
      // The rows from device row y down, blank again.
      clearBelow(y) {
        s.inDevicePixels();
        s.fillWith(s.paper);
        ctx.fillRect(0, y, s.canvas.width, s.canvas.height - y);
      },
      ratio() {
        return s.ratio;
      },
      // A line along a row or a column: the device pixels that the module chose.
      fill(x, y, width, height, rgb) {
        if (s.trace) s.trace.push([x, y, width, height, 1, rgb]);
        s.inDevicePixels();
        s.fillWith(rgb);
        ctx.fillRect(x, y, width, height);
      },
      // Any other line, in client pixels, as the module's pen stroke gives it:
      // along the middle of the pixels it covers, dotted when dot > 0, or
      // the one pixel around (fx, fy) for a segment of no length.
      line(fx, fy, tx, ty, dot, point, rgb) {
        if (s.trace) s.trace.push([fx, fy, tx, ty, 0, rgb]);
        s.inClientPixels();
        if (point) {
          s.fillWith(rgb);
          ctx.fillRect(fx - 0.5, fy - 0.5, 1, 1);
          return;
        }
        s.strokeWith(rgb);
        if (dot > 0) {
          ctx.setLineDash([dot, 2 * dot]);
          ctx.lineCap = "butt";
          s.dashed = true;
        } else if (s.dashed !== false) {
          ctx.setLineDash([]);
          ctx.lineCap = "square";
          s.dashed = false;
        }
        ctx.beginPath();
        ctx.moveTo(fx, fy);
        ctx.lineTo(tx, ty);
        ctx.stroke();
      },
      print(x, y, rgb, bytes) {
        s.inClientPixels();
        s.fillWith(rgb);
        const text = decoded(bytes);
        if (s.trace) s.trace.push([x, y, x + ctx.measureText(text).width, y + 14, 2, rgb]);
        // Placed by its top-left corner.
        ctx.fillText(text, x, y + s.textAscent);
      },
    };
  }
}

// The screen's canvas; the module's view (start.js) draws on it.
export const screenSurface = new Surface(canvas, PAGE_BACKGROUND);
