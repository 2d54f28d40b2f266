"""What the browser tests share: a static server on 127.0.0.1, headless
Chromium driven by chromedriver, and probes on the canvas' pixels.

Run with Debian's Python (/usr/bin/python3), which has python3-selenium.
"""

import base64
import functools
import http.server
import json
import math
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.support.ui import WebDriverWait

SITE = os.environ.get("OPTICA_SITE", "")
SOURCE = os.environ.get("OPTICA_SOURCE", "")
# The ceiling of every wait for an event, in seconds: what happens takes a
# moment, but on a loaded machine of two processors that moment can be long.
PATIENCE = 120

BACKGROUND = (0xEF, 0xEF, 0xEF)
BLACK = (0, 0, 0)
GREY = (128, 128, 128)
BLUE = (0, 0, 128)
GREEN = (0, 128, 0)
RED = (128, 0, 0)
BROWN = (128, 128, 0)
COLOURS = {"background": BACKGROUND, "black": BLACK, "grey": GREY, "blue": BLUE, "green": GREEN,
           "red": RED, "brown": BROWN}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass

    # Every visit asks again, so a stopped server shows at once.
    cache_control = "no-store"

    def end_headers(self):
        self.send_header("Cache-Control", self.cache_control)
        super().end_headers()


class CachingHandler(QuietHandler):
    """As many static hosts do: the browser may keep each file for an hour."""

    cache_control = "max-age=3600"


class Server:
    """A static server for FOLDER on a free port of 127.0.0.1, in this process."""

    def __init__(self, folder, handler=QuietHandler):
        handler = functools.partial(handler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


# The page's own size, in CSS pixels: the menu bar and the bench in their
# border, as the page shows them at a scale of 1.
PAGE_WIDTH, PAGE_HEIGHT = 565, 343
# The tests' window: the page's own width, which then binds, so that the page
# shows at a scale of 1; above and below it, room for the notice and for drags
# that leave the bench.
WINDOW_WIDTH, WINDOW_HEIGHT = PAGE_WIDTH, 600


def start_browser(user_dir, width=WINDOW_WIDTH, height=WINDOW_HEIGHT,
                  flags=("--headless=new",)):
    """Chromium under chromedriver, headless unless `flags` say otherwise, whose
    pages get a viewport of WIDTH x HEIGHT."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    # The console, for the uncaught errors of pages in frames of other origins.
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    for flag in ("--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", "--force-device-scale-factor=1",
                 "--hide-scrollbars", "--window-size=%d,%d" % (width, height),
                 "--user-data-dir=" + user_dir) + tuple(flags):
        options.add_argument(flag)
    service = Service(executable_path="/usr/bin/chromedriver", log_output=subprocess.DEVNULL) \
        if "log_output" in Service.__init__.__code__.co_varnames \
        else Service(executable_path="/usr/bin/chromedriver", log_path=os.devnull)
    driver = webdriver.Chrome(service=service, options=options)
    driver.set_script_timeout(PATIENCE)
    set_viewport(driver, width, height)
    return driver


def set_viewport(driver, width, height):
    """Sizes the window so that a page in it gets WIDTH x HEIGHT CSS pixels
    (the window's frame takes some of the window's size)."""
    inner = driver.execute_script("return [innerWidth, innerHeight]")
    outer = driver.get_window_size()
    driver.set_window_size(width + outer["width"] - inner[0], height + outer["height"] - inner[1])


# Reads client pixels (CSS pixels at the present ratio) of the bench.
PIXELS_JS = """
const c = document.getElementById('bench');
const r = window.optica.ratio();
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
return arguments[0].map(([x, y, device]) => {
  const dx = device ? x : Math.floor(x * r), dy = device ? y : Math.floor(y * r);
  const i = (dy * c.width + dx) * 4;
  return [d[i], d[i + 1], d[i + 2]];
});
"""

# Counts, in the client rectangle [x0, x1) x [y0, y1), the pixels of the
# colour: every device pixel that the rectangle touches.
COUNT_JS = """
const [x0, y0, x1, y1, rgb] = arguments;
const c = document.getElementById('bench');
const r = window.optica.ratio();
const X = Math.floor(x0 * r), Y = Math.floor(y0 * r);
const d = c.getContext('2d').getImageData(X, Y, Math.ceil(x1 * r) - X, Math.ceil(y1 * r) - Y).data;
let n = 0;
for (let i = 0; i < d.length; i += 4)
  if (d[i] === rgb[0] && d[i + 1] === rgb[1] && d[i + 2] === rgb[2]) n++;
return n;
"""


# The picture comparisons of pictures.js, loaded into a page on demand.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures.js"),
          encoding="utf-8") as _f:
    PICTURES_JS = _f.read()


def data_url(path, kind="image/png"):
    with open(path, "rb") as f:
        return "data:%s;base64,%s" % (kind, base64.b64encode(f.read()).decode())


class BrowserCase(unittest.TestCase):
    """One browser for the class; the site served unless the class says not."""

    serve = True

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="optica-web-")
        cls.server = Server(SITE) if cls.serve else None
        cls.driver = start_browser(os.path.join(cls.tmp, "profile"))

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        if cls.server:
            cls.server.stop()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def open(self, url=None):
        self.driver.get(url or self.server.url)
        self.wait_ready()

    def wait_ready(self):
        WebDriverWait(self.driver, PATIENCE).until(lambda d: d.execute_script(
            "return document.documentElement.dataset.ready === '1' || window.opticaFailed === true"))
        self.assertFalse(self.driver.execute_script("return window.opticaFailed === true"),
                         self.driver.find_element("id", "message").text)

    def wait_controlled(self):
        """Waits until the site's service worker controls the page, which it
        does once it has cached the site."""
        self.driver.execute_async_script(
            "const done = arguments[0];"
            "navigator.serviceWorker.ready.then(() => {"
            "  if (navigator.serviceWorker.controller) done();"
            "  else navigator.serviceWorker.addEventListener('controllerchange', done);"
            "});")

    def pixels(self, points, device=False):
        return [tuple(p) for p in self.driver.execute_script(
            PIXELS_JS, [[x, y, device] for x, y in points])]

    def pixel(self, x, y):
        return self.pixels([(x, y)])[0]

    def count(self, x0, y0, x1, y1, rgb):
        return self.driver.execute_script(COUNT_JS, x0, y0, x1, y1, list(rgb))

    def canvas_place(self):
        """The canvas' top-left corner in the window, which lies on a whole
        device pixel, and the page's scale: CSS pixels a bench pixel."""
        left, top, dpr, ratio = self.driver.execute_script(
            "const r = document.getElementById('bench').getBoundingClientRect();"
            "return [r.left, r.top, devicePixelRatio, window.optica.ratio()];")
        for v in (left, top):
            self.assertAlmostEqual(v * dpr, round(v * dpr), 3,
                                   "the canvas sits on whole device pixels")
        return left, top, ratio / dpr

    def canvas_origin(self):
        left, top, _ = self.canvas_place()
        return left, top

    def client(self, x, y, place=None):
        """The whole pixel of the window nearest the middle of the bench pixel
        that holds (x, y), among those that the page takes for that pixel."""
        left, top, scale = place or self.canvas_place()

        def whole(origin, v):
            v = math.floor(v)
            middle = origin + (v + 0.5) * scale
            near = sorted(range(math.floor(middle - scale), math.ceil(middle + scale) + 1),
                          key=lambda c: abs(c - middle))
            return next(c for c in near if math.floor((c - origin) / scale) == v)

        return whole(left, x), whole(top, y)

    def gesture(self, kind, path, button=0):
        """Presses at path[0], moves along the rest, releases at the last point,
        all in bench pixels. kind is interaction.POINTER_MOUSE, POINTER_TOUCH
        or POINTER_PEN."""
        place = self.canvas_place()
        actions = ActionBuilder(self.driver, mouse=PointerInput(kind, "p-" + kind), duration=0)
        p = actions.pointer_action
        p.move_to_location(*self.client(*path[0], place))
        p.pointer_down(button=button)
        for x, y in path[1:]:
            p.move_to_location(*self.client(x, y, place))
        p.pointer_up(button=button)
        actions.perform()

    def press(self, *keys):
        """Each key pressed and let go in turn; a tuple is a modifier held
        over a key."""
        chain = ActionChains(self.driver)
        for k in keys:
            if isinstance(k, tuple):
                chain.key_down(k[0]).send_keys(k[1]).key_up(k[0])
            else:
                chain.send_keys(k)
        chain.perform()

    def hover(self, x, y, kind=None):
        """A move with nothing pressed, by the mouse or by the given kind."""
        source = PointerInput(kind, "hover-" + kind) if kind else None
        actions = ActionBuilder(self.driver, mouse=source, duration=0)
        actions.pointer_action.move_to_location(*self.client(x, y))
        actions.perform()

    def pictures(self, method, *args):
        """window.opticaPictures[method](*args) in the page (pictures.js)."""
        self.driver.execute_script(PICTURES_JS)
        got = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "window.opticaPictures[arguments[0]](...[...arguments].slice(1, -1))"
            ".then(done, (e) => done({error: String(e)}));", method, *args)
        self.assertNotIn("error", got)
        return got

    def assert_same_as_desktop(self, name, ratio=1):
        """The bench, traced by its last redraw, against the desktop's
        picture docs/screenshots/NAME.png: every pixel of a line along a row or
        a column, and every other pixel away from slanted lines and text.
        Gives a line for a report."""
        got = self.pictures("benchAsDesktop",
                            data_url(os.path.join(SOURCE, "docs", "screenshots", name + ".png")))
        self.assertEqual(got["background"][0], got["background"][1], "background")
        self.assertGreater(got["lines"], 900 * ratio * ratio, "the axis, lens and object at least")
        self.assertEqual(got["wrong"], [], "line pixels that differ: (x, y, web, Qt)")
        # Nor does any other pixel differ, away from slanted lines and text.
        self.assertEqual(got["elsewhere"], [], "pixels that differ: (x, y)")
        return "%-17s %6d line pixels, %3d differ beside slanted lines or text, %6d pixels " \
               "differ in all" % (name, got["lines"], got["smoothed"], got["all"])

    def assert_default_scene(self):
        """The start-up scene, probed where each layer draws."""
        with open(os.path.join(os.path.dirname(__file__), "default_scene.json")) as f:
            scene = json.load(f)
        for layer, probes in scene["pixels"].items():
            got = self.pixels([(x, y) for x, y, _ in probes])
            for (x, y, colour), rgb in zip(probes, got):
                self.assertEqual(rgb, COLOURS[colour], "%s, pixel %d,%d" % (layer, x, y))
        for label, (x0, y0, x1, y1, colour) in scene["labels"].items():
            self.assertGreater(self.count(x0, y0, x1, y1, COLOURS[colour]), 15, label)


def menu_as_read_aloud(driver):
    """The menu bar's part of Chromium's accessibility tree, what a screen
    reader announces: role, name and state, in the tree's order (depth
    first), each menu after its button."""
    roles = {"menubar", "menu", "menuitem", "menuitemcheckbox", "separator"}
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    by_id = {n["nodeId"]: n for n in nodes}
    read = []

    def visit(n):
        role = n.get("role", {}).get("value")
        if not n.get("ignored") and role in roles:
            props = {p["name"]: p["value"].get("value") for p in n.get("properties", [])}
            state = {k: props[k] for k in ("checked", "expanded", "keyshortcuts") if k in props}
            read.append((role, n.get("name", {}).get("value", ""), state))
        for child in n.get("childIds", []):
            if child in by_id:
                visit(by_id[child])

    visit(nodes[0])
    return read


def page_picture(driver):
    """The page as the documentation shows it: the menu bar and the bench, as
    PNG bytes. The page must be open and ready."""
    return driver.find_element("id", "app").screenshot_as_png


def main():
    unittest.main(module="__main__", verbosity=2)
