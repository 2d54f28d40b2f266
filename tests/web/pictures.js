// Picture comparisons for the browser tests (Chromium and Firefox), run in
// the page under test once it is loaded: window.opticaPictures. Each works on
// the redraw traced last (window.optica.traceSegments): lines along rows and
// columns are the device pixels that the program chose and must agree pixel
// for pixel; within 1.5 client pixels of a slanted line or a text, smoothing
// and fonts may differ.
"use strict";

window.opticaPictures = (() => {
  function load(url) {
    return new Promise((ok, fail) => {
      const img = new Image();
      img.onload = () => ok(img);
      img.onerror = () => fail(new Error("not a picture: " + url.slice(0, 40)));
      img.src = url;
    });
  }

  // The RGBA pixels of a W x H canvas with the picture drawn at (0, dy).
  function pixelsOf(img, W, H, dy) {
    const c = document.createElement("canvas");
    c.width = W;
    c.height = H;
    const g = c.getContext("2d");
    g.drawImage(img, 0, dy, img.width, img.height);
    return g.getImageData(0, 0, W, H).data;
  }

  function traced() {
    const r = window.optica.ratio();
    const items = window.optica.segments();
    const slanted = items.filter((s) => s[4] === 0);
    const texts = items.filter((s) => s[4] === 2);
    const fills = items.filter((s) => s[4] === 1);
    // Whether device pixel (px, py) lies where smoothing or fonts may differ.
    function excused(px, py) {
      const cx = (px + 0.5) / r, cy = (py + 0.5) / r;
      // Slanted lines are traced as stroked: along the middle of their pixels.
      for (const [x1, y1, x2, y2] of slanted) {
        const ax = x1, ay = y1, bx = x2 - ax, by = y2 - ay;
        const len = bx * bx + by * by;
        const t = len === 0 ? 0 : Math.max(0, Math.min(1, ((cx - ax) * bx + (cy - ay) * by) / len));
        if (Math.hypot(ax + t * bx - cx, ay + t * by - cy) <= 1.5) return true;
      }
      return texts.some(([x0, y0, x1, y1]) =>
        cx >= x0 - 0.5 && cx <= x1 + 1.5 && cy >= y0 - 0.5 && cy <= y1 + 1.5);
    }
    // Every device pixel of a line along a row or a column, once, inside W x H.
    function linePixels(W, H) {
      const seen = new Set();
      for (const [fx, fy, fw, fh] of fills) {
        for (let y = Math.max(0, fy); y < Math.min(H, fy + fh); y++) {
          for (let x = Math.max(0, fx); x < Math.min(W, fx + fw); x++) seen.add(y * W + x);
        }
      }
      return seen;
    }
    return { excused, linePixels };
  }

  const rgb = (d, k) => [d[k], d[k + 1], d[k + 2]];
  const same = (a, b, k) => a[k] === b[k] && a[k + 1] === b[k + 1] && a[k + 2] === b[k + 2];

  // Compares a and b (W wide) on the line pixels, and, with `everywhere`,
  // on every other pixel that is not excused; `paper`, [b's colour, a's], is
  // a background that differs.
  function compare(a, b, W, H, everywhere, paper) {
    const { excused, linePixels } = traced();
    const lines = linePixels(W, H);
    const wrong = [], elsewhere = [];
    let smoothed = 0, all = 0;
    for (const key of lines) {
      const k = key * 4;
      if (same(a, b, k)) continue;
      const x = key % W, y = Math.floor(key / W);
      if (excused(x, y)) smoothed++;
      else if (wrong.length < 20) wrong.push([x, y, rgb(a, k), rgb(b, k)]);
    }
    if (everywhere) {
      for (let i = 0; i < W * H; i++) {
        const k = i * 4;
        const bPixel = paper && b[k] === paper[0][0] && b[k + 1] === paper[0][1] &&
          b[k + 2] === paper[0][2] ? paper[1] : rgb(b, k);
        if (a[k] === bPixel[0] && a[k + 1] === bPixel[1] && a[k + 2] === bPixel[2]) continue;
        all++;
        const x = i % W, y = Math.floor(i / W);
        if (!lines.has(i) && !excused(x, y) && elsewhere.length < 20) elsewhere.push([x, y]);
      }
    }
    return { lines: lines.size, smoothed, wrong, all, elsewhere };
  }

  return {
    // How many pixels of a colour (RGB) a rectangle of a picture holds, and
    // the RGB of the picture's top-left pixel.
    async count(url, x, y, width, height, colour) {
      const d = pixelsOf(await load(url), x + width, y + height, 0);
      let n = 0;
      for (let py = y; py < y + height; py++) {
        for (let px = x; px < x + width; px++) {
          const k = (py * (x + width) + px) * 4;
          if (d[k] === colour[0] && d[k + 1] === colour[1] && d[k + 2] === colour[2]) n++;
        }
      }
      return { count: n, corner: rgb(d, 0) };
    },

    // The bench against a picture of the desktop's client area at the same
    // ratio (the client area at the picture's bottom, under its menu bar),
    // everywhere.
    async benchAsDesktop(desktopUrl) {
      const img = await load(desktopUrl);
      const bench = document.getElementById("bench");
      const W = Math.min(bench.width, img.width), H = Math.min(bench.height, img.height);
      const web = bench.getContext("2d").getImageData(0, 0, W, H).data;
      const qt = pixelsOf(img, W, H, H - img.height);
      const got = compare(web, qt, W, H, true, null);
      got.background = [rgb(web, 0), rgb(qt, 0)];
      return got;
    },

    // A saved picture against the desktop's client area at the picture's
    // size, on the line pixels alone (the picture's paper is white).
    async pictureLinesAsDesktop(pictureUrl, desktopUrl) {
      const [pic, img] = [await load(pictureUrl), await load(desktopUrl)];
      const W = pic.width, H = pic.height;
      const got = compare(pixelsOf(pic, W, H, 0), pixelsOf(img, W, H, H - img.height), W, H,
                          false, null);
      got.sizes = [[pic.width, pic.height], [img.width, img.height]];
      return got;
    },

    // A saved picture drawn by the browser against the bench at the same
    // size, everywhere; `paper` is [the picture's paper, the bench's
    // background], as RGB.
    async pictureAsBench(pictureUrl, paper) {
      const pic = await load(pictureUrl);
      const bench = document.getElementById("bench");
      const W = bench.width, H = bench.height;
      const web = bench.getContext("2d").getImageData(0, 0, W, H).data;
      const got = compare(web, pixelsOf(pic, W, H, 0), W, H, true, paper);
      got.sizes = [[pic.width, pic.height], [W, H]];
      return got;
    },
  };
})();
