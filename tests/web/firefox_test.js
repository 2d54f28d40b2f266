// The page's main paths in Firefox ESR (Debian's firefox-esr), driven over
// WebDriver BiDi by npm's puppeteer-core: the default scene's pixels, a mouse
// drag, a finger's drag, the menu, the handles by keyboard and by a value set,
// a reload with the server stopped, the page fitted to a 1920 x 1080 window
// against the desktop at its ratio, full screen, and the scene's link: copied
// after drags and opened in a fresh Firefox, the guide's links against the
// desktop's pictures, and bad links.
//
//   OPTICA_SITE=build/web/site OPTICA_SOURCE=. OPTICA_NPM=build/npm \
//     node tests/web/firefox_test.js [CASE...]
//
// scripts/test-web installs puppeteer-core into build/npm (scripts/lib/npm-tools.txt).
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");

const SITE = process.env.OPTICA_SITE || "";
const SOURCE = process.env.OPTICA_SOURCE || path.join(__dirname, "..", "..");
const NPM = process.env.OPTICA_NPM || "";
const FIREFOX = process.env.OPTICA_FIREFOX || "/usr/bin/firefox-esr";
// The ceiling of every wait for an event, in milliseconds: long enough for a
// loaded machine of two processors.
const PATIENCE = 120000;

const COLOURS = {
  background: [0xef, 0xef, 0xef], black: [0, 0, 0], grey: [128, 128, 128], blue: [0, 0, 128],
  green: [0, 128, 0], red: [128, 0, 0], brown: [128, 128, 0], purple: [160, 0, 160],
};
// The page's own size: the menu bar and the bench in their border.
const PAGE_WIDTH = 565, PAGE_HEIGHT = 343;
const SCENE = JSON.parse(fs.readFileSync(path.join(__dirname, "default_scene.json"), "utf8"));
const LINKS = JSON.parse(fs.readFileSync(path.join(__dirname, "scene_links.json"), "utf8"));
const PICTURES_JS = fs.readFileSync(path.join(__dirname, "pictures.js"), "utf8");
// Every window error and unhandled rejection of each page, kept in the page.
const CATCH_ERRORS = `
window.opticaErrors = [];
addEventListener("error", (e) => window.opticaErrors.push(String(e.message)));
addEventListener("unhandledrejection", (e) => window.opticaErrors.push(String(e.reason)));`;

// ---- a static server for the site on 127.0.0.1, in this process ----
const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml", ".png": "image/png",
};

function serve(folder) {
  const server = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    if (name.endsWith("/")) name += "index.html";
    const file = path.join(folder, path.normalize(name));
    fs.readFile(file, (err, data) => {
      if (err || !file.startsWith(folder)) {
        res.writeHead(404);
        res.end();
        return;
      }
      // Every visit asks again, so a stopped server shows at once.
      res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
                           "Cache-Control": "no-store" });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    stop: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
  })));
}

// ---- the page ----
async function waitReady(page) {
  await page.waitForFunction(
    "document.documentElement.dataset.ready === '1' || window.opticaFailed === true",
    { timeout: PATIENCE });
  const failed = await page.evaluate(() => window.opticaFailed === true &&
    document.getElementById("message").textContent);
  assert.equal(failed, false, "the page failed to start");
}

// Client pixels of the bench, as [r, g, b].
function pixels(page, points) {
  return page.evaluate((points) => {
    const c = document.getElementById("bench");
    const r = window.optica.ratio();
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    return points.map(([x, y]) => {
      const i = (Math.floor(y * r) * c.width + Math.floor(x * r)) * 4;
      return [d[i], d[i + 1], d[i + 2]];
    });
  }, points);
}

// Pixels of the colour in the client rectangle [x0, x1) x [y0, y1).
function count(page, x0, y0, x1, y1, colour) {
  return page.evaluate((x0, y0, x1, y1, rgb) => {
    const c = document.getElementById("bench");
    const r = window.optica.ratio();
    const X = Math.floor(x0 * r), Y = Math.floor(y0 * r);
    const d = c.getContext("2d").getImageData(X, Y, Math.ceil(x1 * r) - X, Math.ceil(y1 * r) - Y).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4)
      if (d[i] === rgb[0] && d[i + 1] === rgb[1] && d[i + 2] === rgb[2]) n++;
    return n;
  }, x0, y0, x1, y1, COLOURS[colour]);
}

async function assertDefaultScene(page) {
  for (const [layer, probes] of Object.entries(SCENE.pixels)) {
    const got = await pixels(page, probes.map(([x, y]) => [x, y]));
    probes.forEach(([x, y, colour], i) =>
      assert.deepEqual(got[i], COLOURS[colour], `${layer}, pixel ${x},${y}`));
  }
  for (const [label, [x0, y0, x1, y1, colour]] of Object.entries(SCENE.labels)) {
    assert.ok(await count(page, x0, y0, x1, y1, colour) > 15, label);
  }
}

// Where the canvas lies in the window, and the page's scale (CSS pixels a
// bench pixel).
async function canvasPlace(page) {
  return page.evaluate(() => {
    const r = document.getElementById("bench").getBoundingClientRect();
    return [r.left, r.top, window.optica.ratio() / devicePixelRatio];
  });
}

// The whole pixel of the window nearest the middle of bench pixel (x, y)
// that the page takes for that bench pixel.
function client([left, top, scale], x, y) {
  const whole = (origin, v) => {
    const middle = origin + (v + 0.5) * scale;
    for (let step = 0; step <= 2 * scale + 2; step++) {
      const c = Math.round(middle) + (step % 2 ? -1 : 1) * Math.ceil(step / 2);
      if (Math.floor((c - origin) / scale) === v) return c;
    }
    throw new Error(`no whole pixel in bench pixel ${v}`);
  };
  return [whole(left, x), whole(top, y)];
}

// Presses at path[0] (bench pixels), moves along the rest, releases at the last.
async function mouseDrag(page, points) {
  const place = await canvasPlace(page);
  await page.mouse.move(...client(place, ...points[0]));
  await page.mouse.down();
  for (const [x, y] of points.slice(1)) await page.mouse.move(...client(place, x, y));
  await page.mouse.up();
}

async function touchDrag(page, points) {
  const place = await canvasPlace(page);
  const touch = await page.touchscreen.touchStart(...client(place, ...points[0]));
  for (const [x, y] of points.slice(1)) await touch.move(...client(place, x, y));
  await touch.end();
}

function lensAt(page, x) {
  return count(page, x, 40, x + 1, 300, "brown");
}

// Loads ADDRESS anew: one that differs only after '#' would otherwise
// change the scene of the page already open.
async function openFresh(page, address) {
  await page.goto("about:blank");
  await page.goto(address);
  await waitReady(page);
}

// The bench's pixels, as a digest: two encodings of the same pixels may
// differ, and so may two data URLs.
function canvasPixels(page) {
  return page.evaluate(async () => {
    const c = document.getElementById("bench");
    const data = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", data));
    return `${c.width}x${c.height} ` + [...digest].map((b) => b.toString(16).padStart(2, "0")).join("");
  });
}

// What the page tells: the scene in words, the check marks, the notice
// (alert, status) and the errors caught.
function told(page) {
  return page.evaluate(() => ({
    words: document.getElementById("scene").textContent,
    checked: ["mnuTrama", "mnuFeixos"].map((i) => document.getElementById(i).getAttribute("aria-checked")),
    notice: ["noticeAlert", "noticeStatus"].map((i) => document.getElementById(i).textContent),
    errors: window.opticaErrors,
  }));
}

function menuShown(page) {
  return page.evaluate(() => !document.getElementById("menuOpcions").hidden &&
    document.getElementById("menuOpcions").getBoundingClientRect().height > 0);
}

// ---- the cases; each gets a fresh Firefox and profile ----
const CASES = {
  async Scene({ page, server }) {
    await page.goto(server.url);
    await waitReady(page);
    assert.equal(await page.title(), "Òptica geomètrica - Lent convergent");
    await assertDefaultScene(page);
  },

  async Pointer({ page, server }) {
    await page.goto(server.url);
    await waitReady(page);
    // The mouse takes the lens from x 300 to 330.
    await mouseDrag(page, [[300, 250], [310, 250], [330, 250]]);
    assert.ok(await lensAt(page, 330) > 200, "the lens at 330");
    assert.equal(await lensAt(page, 300), 0, "nothing left at 300");
    // 15 pixels beside it the mouse grabs nothing ...
    await mouseDrag(page, [[345, 250], [370, 250]]);
    assert.ok(await lensAt(page, 330) > 200, "the mouse left the lens at 330");
    // ... a finger there takes it along: the page tells a finger from a mouse.
    await touchDrag(page, [[345, 250], [360, 250], [380, 250]]);
    assert.ok(await lensAt(page, 380) > 200, "the finger took the lens to 380");
    assert.equal(await lensAt(page, 330), 0, "nothing left at 330");
    // The object, by its line, with the mouse: from x 100 to 60.
    await mouseDrag(page, [[100, 160], [80, 160], [60, 160]]);
    assert.deepEqual((await pixels(page, [[60, 150], [100, 150]])),
                     [COLOURS.blue, COLOURS.background]);
  },

  async Menu({ page, server }) {
    await page.goto(server.url);
    await waitReady(page);
    const shown = async (want, after) => assert.equal(await menuShown(page), want,
      `the menu ${want ? "shown" : "hidden"} after ${after}`);
    await shown(false, "the start");
    await page.click("#mnuOpcions");
    await shown(true, "a click on Opcions");
    await page.click("#mnuTrama");
    await shown(false, "a click on Trama");
    assert.deepEqual((await pixels(page, [[25, 50]]))[0], COLOURS.grey, "the grid");
    // Alt+O opens it, F takes the rays away: the grid shows where a ray was.
    await page.keyboard.down("Alt");
    await page.keyboard.press("o");
    await page.keyboard.up("Alt");
    await shown(true, "Alt+O");
    await page.keyboard.press("f");
    await shown(false, "F");
    assert.deepEqual((await pixels(page, [[210, 125]]))[0], COLOURS.grey, "no ray");
    // The underlined letter of the button opens and closes it too.
    await page.click("#mnuOpcions u");
    await shown(true, "a click on the O of Opcions");
    await page.click("#mnuOpcions u");
    await shown(false, "a second click on the O");
  },

  async Offline({ page, server }) {
    await page.goto(server.url);
    await waitReady(page);
    // The first visit fills the cache; wait for the worker to control the page.
    await page.waitForFunction("navigator.serviceWorker.controller !== null", { timeout: PATIENCE })
      .catch(() => assert.fail("no service worker took control of the page"));
    await server.stop();
    await page.reload();
    await waitReady(page);
    await assertDefaultScene(page);
    await mouseDrag(page, [[300, 250], [330, 250]]);
    assert.ok(await lensAt(page, 330) > 200, "the lens at 330");
  },
};

// ---- the keyboard's and screen readers' sliders ----
function valueText(page, i) {
  return page.evaluate((i) => document.querySelectorAll(".handle")[i].getAttribute("aria-valuetext"), i);
}

Object.assign(CASES, {
  // Tab reaches the handles, whose keys go to the program (the axis rises
  // with the up arrow, End takes the object to the lens' left), a value set as
  // a screen reader sets it moves the handle, and a focused handle draws
  // nothing of its own beside its ring.
  async Keyboard({ page, server }) {
    await page.goto(server.url);
    await waitReady(page);
    await page.focus("#mnuOpcions");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")), "Objecte");
    await page.keyboard.press("End");
    assert.equal(await valueText(page, 0), "x 298");
    for (let i = 0; i < 4; ++i) await page.keyboard.press("Tab");
    await page.keyboard.press("ArrowUp");
    assert.equal(await valueText(page, 4), "alçada 142 sobre la vora inferior");
    assert.deepEqual(await pixels(page, [[20, 173], [20, 174]]), [COLOURS.background, COLOURS.black]);
    await page.evaluate(() => {
      const lens = document.querySelectorAll(".handle")[2];
      lens.value = "350";
      lens.dispatchEvent(new Event("input", { bubbles: true }));
    });
    assert.equal(await valueText(page, 2), "x 350");
    assert.ok(await lensAt(page, 350) > 200, "the lens at 350");
    // On the screen, inside the focused axis' ring (3 pixels wide, around a
    // band of 24 along the axis at y 174), the bench's own pixels.
    const [left, top] = await canvasPlace(page);
    const shot = await page.screenshot({ clip: { x: left, y: top, width: 563, height: 316 },
                                         encoding: "base64" });
    const differ = await page.evaluate((png) => new Promise((done) => {
      const img = new Image();
      img.onload = () => {
        const c = document.createElement("canvas");
        c.width = img.width;
        c.height = img.height;
        c.getContext("2d").drawImage(img, 0, 0);
        const area = [3, 165, 557, 18];
        const seen = c.getContext("2d").getImageData(...area).data;
        const bench = document.getElementById("bench").getContext("2d").getImageData(...area).data;
        done(seen.filter((v, i) => v !== bench[i]).length);
      };
      img.src = "data:image/png;base64," + png;
    }), shot);
    assert.equal(differ, 0, "the screen inside the ring is the bench");
    assert.deepEqual(await page.evaluate(() => window.opticaErrors), []);
  },
});

// ---- the lesson's tools ----
const TOOLS = ["mnuMesures", "mnuTercerRaig", "mnuPunts2F", "mnuPrediccio"];

function toolMarks(page) {
  return page.evaluate((ids) => ids.map((i) => document.getElementById(i).getAttribute("aria-checked")),
                       TOOLS);
}

function benchHeight(page) {
  return page.evaluate(() => document.getElementById("bench").height / window.optica.ratio());
}

async function altKey(page, letter) {
  await page.keyboard.down("Alt");
  await page.keyboard.press(letter);
  await page.keyboard.up("Alt");
}

Object.assign(CASES, {
  // "Eines" by mouse and by Alt+I: the strip below the bench, the canvas
  // taller by it, then every tool off and the start-up picture again.
  async Tools({ page, server }) {
    await page.goto(server.url);
    await waitReady(page);
    const start = await canvasPixels(page);
    await page.click("#mnuEines");
    await page.click("#mnuMesures");
    assert.deepEqual(await toolMarks(page), ["true", "false", "false", "false"]);
    assert.equal(await benchHeight(page), 376);
    assert.ok(await count(page, 0, 320, 563, 376, "black") > 300, "the strip's numbers");
    assert.match(await page.evaluate(() => document.getElementById("strip").textContent),
                 /s igual a menys 8,0 centímetres/);
    await altKey(page, "i");
    await page.keyboard.press("t");
    await altKey(page, "i");
    await page.keyboard.press("f");
    assert.deepEqual(await toolMarks(page), ["true", "true", "true", "false"]);
    for (const letter of ["m", "t", "f"]) {
      await altKey(page, "i");
      await page.keyboard.press(letter);
    }
    assert.deepEqual(await toolMarks(page), ["false", "false", "false", "false"]);
    assert.equal(await benchHeight(page), 316);
    assert.equal(await canvasPixels(page), start, "the start-up picture again");
    assert.deepEqual(await page.evaluate(() => window.opticaErrors), []);
  },

  // An exercise link: the image hidden, the lens fixed against the mouse and
  // the keys, a marker put by the mouse, Comprova and its sentence.
  async Exercise({ page, server }) {
    await openFresh(page, server.url + "#v=2&objecte=100&alcada=50&lent=300&focal=100&eix=175" +
                    "&trama=0&feixos=1&prediccio=1&fixat=lent");
    const image = () => count(page, 496, 180, 505, 226, "red");
    assert.equal(await image(), 0, "the image hidden");
    assert.equal(await valueText(page, 2), "x 300, fixat");
    await page.evaluate(() => document.querySelectorAll(".handle")[2].focus());
    await page.keyboard.press("ArrowRight");
    assert.equal(await valueText(page, 2), "x 300, fixat");
    assert.ok(await lensAt(page, 300) > 200, "the lens left at 300");
    await mouseDrag(page, [[420, 230], [421, 231]]);
    assert.ok(await count(page, 414, 224, 428, 238, "purple") > 5, "the marker");
    await altKey(page, "i");
    await page.keyboard.press("c");
    await page.waitForFunction(() => document.getElementById("noticeStatus").textContent !== "");
    assert.equal(await page.evaluate(() => document.getElementById("noticeStatus").textContent),
                 "La predicció és a 79 píxels de la imatge: real i invertida, com has previst.");
    assert.ok(await image() > 20, "the image shown");
    assert.deepEqual(await page.evaluate(() => window.opticaErrors), []);
  },
});

// A Firefox with a profile of its own, and a page in it that catches errors.
async function launch(puppeteer, profiles) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "optica-firefox-"));
  profiles.push(profile);
  const browser = await puppeteer.launch({
    browser: "firefox", protocol: "webDriverBiDi", executablePath: FIREFOX, headless: true,
    userDataDir: profile,
    // The clipboard readable by the test, as it is by a person pasting.
    extraPrefsFirefox: { "layout.css.devPixelsPerPx": "1.0", "dom.events.testing.asyncClipboard": true },
  });
  const page = await browser.newPage();
  // The page's own width, so that it shows at a scale of 1.
  await page.setViewport({ width: PAGE_WIDTH, height: 600 });
  await page.evaluateOnNewDocument(CATCH_ERRORS);
  return { browser, page };
}

// ---- the page fitted to its window ----
// The menu bar and the bench fill the viewport's width or height, whichever
// binds, centred, and the bench's ratio is the scale's, in 65536ths.
async function assertFills(page, width, height) {
  const [box, dpr, ratio] = await page.evaluate(() => {
    const r = document.getElementById("app").getBoundingClientRect();
    return [[r.left, r.top, r.right, r.bottom], devicePixelRatio, window.optica.ratio()];
  });
  const [left, top, right, bottom] = box;
  const scale = Math.min(width / PAGE_WIDTH, height / PAGE_HEIGHT);
  assert.ok(Math.abs(right - left - width) <= 2 || Math.abs(bottom - top - height) <= 2,
            `the page ${box} fills ${width}x${height}`);
  assert.ok(Math.abs(left - (width - right)) <= 1 && Math.abs(top - (height - bottom)) <= 1,
            `the page ${box} centred in ${width}x${height}`);
  assert.equal(ratio, Math.floor(scale * dpr * 65536) / 65536, "the bench's ratio");
}

Object.assign(CASES, {
  // A 1920 x 1080 window: the page fills its height, and every line along a
  // row or a column matches the desktop at the same ratio.
  async Fit({ page, server }) {
    await page.setViewport({ width: 1920, height: 1080 });
    await page.goto(server.url);
    await waitReady(page);
    await assertFills(page, 1920, 1080);
    await page.evaluate(() => { window.optica.traceSegments(true); window.optica.module()._optica_paint(); });
    for (const drag of LINKS.drags) await mouseDrag(page, drag);
    const desktop = "data:image/png;base64," +
      fs.readFileSync(path.join(SOURCE, "docs", "screenshots", "dragged-1080p.png")).toString("base64");
    await page.evaluate(PICTURES_JS + "\n;0");
    const got = await page.evaluate((url) => window.opticaPictures.benchAsDesktop(url), desktop);
    assert.deepEqual(got.background[0], got.background[1], "background");
    assert.ok(got.lines > 900 * 9, "the axis, lens and object at least");
    assert.deepEqual(got.wrong, [], "line pixels that differ (x, y, web, Qt)");
    assert.deepEqual(got.elsewhere, [], "pixels that differ (x, y)");
    // A finger takes the lens to the pixel under it.
    await touchDrag(page, [[365, 250], [390, 250], [420, 250]]);
    assert.ok(await lensAt(page, 420) > 200, "the finger took the lens to 420");
    assert.deepEqual((await told(page)).errors, []);
  },

  // "Pantalla completa" fills the screen, and the same item leaves.
  async FullScreen({ page, server }) {
    await page.goto(server.url);
    await waitReady(page);
    const state = () => page.evaluate(() => [innerWidth, innerHeight, !!document.fullscreenElement,
      document.getElementById("mnuPantalla").getAttribute("aria-checked")]);
    const choose = async () => {
      await page.click("#mnuEscena");
      await page.click("#mnuPantalla");
    };
    await choose();
    await page.waitForFunction(() => !!document.fullscreenElement, { timeout: PATIENCE });
    const [width, height, , checked] = await state();
    assert.equal(checked, "true");
    assert.notDeepEqual([width, height], [PAGE_WIDTH, 600], "the screen's size");
    await assertFills(page, width, height);
    await choose();
    await page.waitForFunction(() => !document.fullscreenElement, { timeout: PATIENCE });
    assert.deepEqual(await state(), [PAGE_WIDTH, 600, false, "false"]);
    await assertFills(page, PAGE_WIDTH, 600);
    assert.deepEqual((await told(page)).errors, []);
  },
});

// ---- the scene's link ----
Object.assign(CASES, {
  // A scene made by drags, copied with "Copia l'enllaç" and opened in a fresh
  // Firefox, shows the same pixels and says the same.
  async SceneLink({ page, server, fresh }) {
    await openFresh(page, server.url);
    for (const drag of LINKS.drags) await mouseDrag(page, drag);
    await page.click("#mnuOpcions");
    await page.click("#mnuTrama");
    await page.mouse.move(...client(await canvasPlace(page), 550, 300));  // off every handle: no hint
    const picture = await canvasPixels(page), before = await told(page);
    assert.equal(page.url(), server.url, "the address does not follow the drags");
    await page.click("#mnuEscena");
    await page.click("#mnuCopia");
    await page.waitForFunction(() => document.getElementById("noticeStatus").textContent !== "");
    const said = (await told(page)).notice[1];
    // The clipboard where Firefox lets the page write it, else the field.
    const link = said === "Enllaç copiat"
      ? await page.evaluate(() => navigator.clipboard.readText())
      : await page.evaluate(() => document.getElementById("noticeLink").value);
    assert.equal(link, server.url + "#" + LINKS.dragged, `the link (${said})`);

    const other = await fresh();
    await other.goto(link);
    await waitReady(other);
    assert.equal(await canvasPixels(other), picture, "the same pixels in a fresh Firefox");
    const after = await told(other);
    assert.equal(after.words, before.words);
    assert.deepEqual(after.checked, ["true", "true"]);
    assert.deepEqual(after.notice, ["", ""]);
    assert.deepEqual(after.errors, []);
    assert.deepEqual((await told(page)).errors, []);
  },

  // Each of the guide's links shows the desktop's picture of its case.
  async GuideLinks({ page, server }) {
    const guide = fs.readFileSync(path.join(SOURCE, "docs", "guia.md"), "utf8");
    const links = [...guide.matchAll(/^Enllaç: `(#v=1&[^`]*)`$/gm)].map((m) => m[1]);
    const xs = links.map((l) => Number(/objecte=(-?\d+)/.exec(l)[1]));
    assert.deepEqual([...xs].sort((a, b) => a - b),
                     Object.keys(LINKS.guide).map(Number).sort((a, b) => a - b));
    for (const [i, link] of links.entries()) {
      await openFresh(page, server.url + link);
      await page.evaluate(() => { window.optica.traceSegments(true); window.optica.module()._optica_paint(); });
      const name = LINKS.guide[xs[i]];
      const desktop = "data:image/png;base64," +
        fs.readFileSync(path.join(SOURCE, "docs", "screenshots", name + ".png")).toString("base64");
      await page.evaluate(PICTURES_JS + "\n;0");
      const got = await page.evaluate((url) => window.opticaPictures.benchAsDesktop(url), desktop);
      assert.deepEqual(got.background[0], got.background[1], `${name}: background`);
      assert.ok(got.lines > 900, `${name}: the axis, lens and object at least`);
      assert.deepEqual(got.wrong, [], `${name}: line pixels that differ (x, y, web, Qt)`);
      assert.deepEqual(got.elsewhere, [], `${name}: pixels that differ (x, y)`);
      const now = await told(page);
      assert.deepEqual(now.notice, ["", ""]);
      assert.deepEqual(now.errors, []);
    }
  },

  // Each bad link opens the start-up scene and says why, with no uncaught error.
  async BadLinks({ page, server }) {
    for (const [kind, link, why] of LINKS.bad) {
      const address = server.url + "#" + link + (kind === "too long" ? "&".repeat(950) : "");
      await openFresh(page, address);
      await page.waitForFunction(() => document.getElementById("noticeAlert").textContent !== "");
      const now = await told(page);
      assert.equal(now.notice[0], LINKS.bad_message.replace("%s", why), kind);
      await assertDefaultScene(page);
      assert.deepEqual(now.checked, ["false", "true"], kind);
      assert.deepEqual(now.errors, [], kind);
    }
  },
});

async function run(name, puppeteer) {
  const profiles = [];
  const browsers = [];
  const server = await serve(path.resolve(SITE));
  try {
    const fresh = async () => {
      const opened = await launch(puppeteer, profiles);
      browsers.push(opened.browser);
      return opened.page;
    };
    const page = await fresh();
    await CASES[name]({ page, server, fresh });
  } finally {
    for (const browser of browsers) await browser.close();
    await server.stop();
    for (const profile of profiles) fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function main() {
  const names = process.argv.slice(2).length ? process.argv.slice(2) : Object.keys(CASES);
  const unknown = names.filter((n) => !CASES[n]);
  if (!SITE || !NPM || unknown.length) {
    console.error(`usage: OPTICA_SITE=SITE [OPTICA_SOURCE=DIR] OPTICA_NPM=DIR node firefox_test.js [${Object.keys(CASES).join("|")}...]`);
    process.exit(2);
  }
  let puppeteer;
  try {
    puppeteer = require(path.resolve(NPM, "node_modules", "puppeteer-core"));
  } catch (e) {
    console.error(`no puppeteer-core in ${NPM}: scripts/test-web installs it (${e.message})`);
    process.exit(1);
  }
  let failed = 0;
  for (const name of names) {
    const start = Date.now();
    try {
      await run(name, puppeteer);
      console.log(`ok   ${name} (${Date.now() - start} ms)`);
    } catch (e) {
      failed++;
      console.log(`FAIL ${name}: ${e.stack || e}`);
    }
  }
  process.exit(failed ? 1 : 0);
}

main();
