// The page's main paths in Firefox ESR (Debian's firefox-esr), driven over
// WebDriver BiDi by npm's puppeteer-core: the default scene's pixels, a mouse
// drag, a finger's drag, the menu and a reload with the server stopped.
//
//   OPTICA_SITE=build/web/site OPTICA_NPM=build/npm node tests/web/firefox_test.js [CASE...]
//
// scripts/test-web installs puppeteer-core into build/npm (scripts/lib/npm-tools.txt).
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");

const SITE = process.env.OPTICA_SITE || "";
const NPM = process.env.OPTICA_NPM || "";
const FIREFOX = process.env.OPTICA_FIREFOX || "/usr/bin/firefox-esr";

const COLOURS = {
  background: [0xef, 0xef, 0xef], black: [0, 0, 0], grey: [128, 128, 128], blue: [0, 0, 128],
  green: [0, 128, 0], red: [128, 0, 0], brown: [128, 128, 0],
};
const SCENE = JSON.parse(fs.readFileSync(path.join(__dirname, "default_scene.json"), "utf8"));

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
    { timeout: 30000 });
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
    const d = c.getContext("2d").getImageData(x0 * r, y0 * r, (x1 - x0) * r, (y1 - y0) * r).data;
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

async function canvasOrigin(page) {
  const [left, top] = await page.evaluate(() => {
    const r = document.getElementById("bench").getBoundingClientRect();
    return [r.left, r.top];
  });
  return [left, top];
}

// Presses at path[0] (bench pixels), moves along the rest, releases at the last.
async function mouseDrag(page, points) {
  const [left, top] = await canvasOrigin(page);
  await page.mouse.move(left + points[0][0], top + points[0][1]);
  await page.mouse.down();
  for (const [x, y] of points.slice(1)) await page.mouse.move(left + x, top + y);
  await page.mouse.up();
}

async function touchDrag(page, points) {
  const [left, top] = await canvasOrigin(page);
  const touch = await page.touchscreen.touchStart(left + points[0][0], top + points[0][1]);
  for (const [x, y] of points.slice(1)) await touch.move(left + x, top + y);
  await touch.end();
}

function lensAt(page, x) {
  return count(page, x, 40, x + 1, 300, "brown");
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
    await page.waitForFunction("navigator.serviceWorker.controller !== null", { timeout: 20000 })
      .catch(() => assert.fail("no service worker took control of the page"));
    await server.stop();
    await page.reload();
    await waitReady(page);
    await assertDefaultScene(page);
    await mouseDrag(page, [[300, 250], [330, 250]]);
    assert.ok(await lensAt(page, 330) > 200, "the lens at 330");
  },
};

async function run(name, puppeteer) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "optica-firefox-"));
  const server = await serve(path.resolve(SITE));
  let browser = null;
  try {
    browser = await puppeteer.launch({
      browser: "firefox", protocol: "webDriverBiDi", executablePath: FIREFOX, headless: true,
      userDataDir: profile,
      extraPrefsFirefox: { "layout.css.devPixelsPerPx": "1.0" },
    });
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 600 });
    await CASES[name]({ page, server });
  } finally {
    if (browser) await browser.close();
    await server.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function main() {
  const names = process.argv.slice(2).length ? process.argv.slice(2) : Object.keys(CASES);
  const unknown = names.filter((n) => !CASES[n]);
  if (!SITE || !NPM || unknown.length) {
    console.error(`usage: OPTICA_SITE=SITE OPTICA_NPM=DIR node firefox_test.js [${Object.keys(CASES).join("|")}...]`);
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
