"""The page fitted to its window, in headless Chromium: a 1920 x 1080 window
at device pixel ratios 1, 1.5 and 2 against the desktop at the same ratio,
on screen as in the canvas; ratios below 1; drags on the fitted bench; full
screen; and the page inside frames of another site, a sandboxed one too.

    OPTICA_SITE=build/web/site OPTICA_SOURCE=. /usr/bin/python3 tests/web/fit_test.py [Class]
"""

import base64
import json
import math
import os
import shutil
import tempfile

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from browser import (BACKGROUND, BLACK, BLUE, BROWN, COLOURS, GREEN, GREY, PAGE_HEIGHT,
                     PAGE_WIDTH, PATIENCE, RED, SITE, WINDOW_HEIGHT, BrowserCase, Server, main)

MOUSE = interaction.POINTER_MOUSE
TOUCH = interaction.POINTER_TOUCH

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "scene_links.json"),
          encoding="utf-8") as _f:
    DRAG_EVERY_HANDLE = json.load(_f)["drags"]


def emulate(driver, width, height, ratio):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False})


def bench_ratio(scale):
    """The ratio the page draws the bench at, for a page scale times the
    device pixel ratio: held in 65536ths, as Qt holds a window's."""
    return math.floor(scale * 65536) / 65536


# The element's box in the window: [left, top, right, bottom].
BOX_JS = """
const r = (typeof arguments[0] === 'string' ? document.querySelector(arguments[0]) : arguments[0])
  .getBoundingClientRect();
return [r.left, r.top, r.right, r.bottom];
"""

# The screen, as a screenshot in device pixels, against the canvas' own
# pixels where the canvas lies: how many differ.
SCREEN_JS = """
const [png, done] = arguments;
const c = document.getElementById('bench');
const r = c.getBoundingClientRect();
const img = new Image();
img.onload = () => {
  const shot = document.createElement('canvas');
  shot.width = img.width; shot.height = img.height;
  const g = shot.getContext('2d');
  g.drawImage(img, 0, 0);
  const x = Math.round(r.left * devicePixelRatio), y = Math.round(r.top * devicePixelRatio);
  const a = g.getImageData(x, y, c.width, c.height).data;
  const b = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let n = 0;
  for (let i = 0; i < a.length; i += 4)
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) n++;
  done([img.width, img.height, n]);
};
img.onerror = () => done(null);
img.src = 'data:image/png;base64,' + png;
"""

# The bounding box, in device pixels, of the pixels of a colour in a client
# rectangle: [width, height], or null when there are none.
EXTENT_JS = """
const [x0, y0, x1, y1, rgb] = arguments;
const c = document.getElementById('bench');
const r = window.optica.ratio();
const X = Math.floor(x0 * r), Y = Math.floor(y0 * r);
const W = Math.ceil(x1 * r) - X, H = Math.ceil(y1 * r) - Y;
const d = c.getContext('2d').getImageData(X, Y, W, H).data;
let left = W, right = -1, top = H, bottom = -1;
for (let y = 0; y < H; y++)
  for (let x = 0; x < W; x++) {
    const i = (y * W + x) * 4;
    if (d[i] !== rgb[0] || d[i + 1] !== rgb[1] || d[i + 2] !== rgb[2]) continue;
    left = Math.min(left, x); right = Math.max(right, x);
    top = Math.min(top, y); bottom = Math.max(bottom, y);
  }
return right < 0 ? null : [right - left + 1, bottom - top + 1];
"""

# Each fill of the last redraw in a colour (the lines along rows and
# columns, in device pixels): its rectangle, and how many of its pixels show
# the colour, another colour of the scene, or anything else (a blend), away
# from its ends, where slanted arrowheads meet it.
FILLS_JS = """
const [colour, palette] = arguments;
const c = document.getElementById('bench');
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
const packed = (r, g, b) => (r << 16) | (g << 8) | b;
const pure = new Set(palette.map(([r, g, b]) => packed(r, g, b)));
const want = packed(...colour);
const trim = Math.ceil(11 * window.optica.ratio());
return window.optica.segments().filter((s) => s[4] === 1 && s[5] === want).map(([x, y, w, h]) => {
  let own = 0, other = 0, blend = 0;
  const [tx, ty] = w > h ? [trim, 0] : [0, trim];
  for (let py = Math.max(0, y + ty); py < Math.min(c.height, y + h - ty); py++)
    for (let px = Math.max(0, x + tx); px < Math.min(c.width, x + w - tx); px++) {
      const i = (py * c.width + px) * 4, p = packed(d[i], d[i + 1], d[i + 2]);
      if (p === want) own++; else if (pure.has(p)) other++; else blend++;
    }
  return [x, y, w, h, own, other, blend];
});
"""


class FittedCase(BrowserCase):
    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def box(self, what):
        return self.driver.execute_script(BOX_JS, what)

    def ratio(self):
        return self.driver.execute_script("return window.optica.ratio()")

    def wait_fitted(self, width, height):
        """Until the page has fitted a new viewport: a resize comes after the
        change of full screen, and on a loaded machine frames later."""
        def fitted(d):
            left, top, right, bottom = self.box("#app")
            return abs(right - left - width) <= 2 or abs(bottom - top - height) <= 2
        try:
            WebDriverWait(self.driver, PATIENCE, poll_frequency=0.1).until(fitted)
        except TimeoutException:
            pass  # assert_fills says how it differs

    def assert_fills(self, width, height):
        """The menu bar and the bench fill the viewport's width or height,
        whichever binds, centred, and the bench's ratio is the scale's."""
        left, top, right, bottom = self.box("#app")
        scale = min(width / PAGE_WIDTH, height / PAGE_HEIGHT)
        self.assertAlmostEqual(right - left, PAGE_WIDTH * scale, delta=0.5)
        self.assertAlmostEqual(bottom - top, PAGE_HEIGHT * scale, delta=0.5)
        self.assertTrue(abs(right - left - width) <= 2 or abs(bottom - top - height) <= 2,
                        "the page %s fills %dx%d" % ([left, top, right, bottom], width, height))
        self.assertAlmostEqual(left, width - right, delta=1, msg="centred across")
        self.assertAlmostEqual(top, height - bottom, delta=1, msg="centred down")
        dpr = self.driver.execute_script("return devicePixelRatio")
        self.assertEqual(self.ratio(), bench_ratio(scale * dpr))
        return scale

    def screen_against_canvas(self):
        """How many device pixels of the screen, where the canvas lies,
        differ from the canvas' own: none when nothing blurs it."""
        png = self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
        got = self.driver.execute_async_script(SCREEN_JS, png)
        self.assertIsNotNone(got, "the screenshot decodes")
        return got[2]

    def assert_solid_lines(self):
        """The axis, the lens and the object's line (rays off, which cross
        the axis slanted) each drawn at least one device pixel wide, in their
        colour, with no blended pixel."""
        self.driver.execute_script("""
            const rays = document.getElementById('mnuFeixos');
            if (rays.getAttribute('aria-checked') === 'true') rays.click();
            window.optica.traceSegments(true);
            window.optica.module()._optica_paint();""")
        palette = [list(c) for c in COLOURS.values()]
        ratio = self.ratio()
        for name, colour in (("axis", BLACK), ("lens", BROWN), ("object", BLUE)):
            fills = self.driver.execute_script(FILLS_JS, list(colour), palette)
            # The line itself: the largest fill of its colour.
            x, y, w, h, own, other, blend = max(fills, key=lambda f: f[2] * f[3])
            self.assertGreaterEqual(min(w, h), 1, name)
            self.assertGreater(max(w, h), 40 * ratio, name)
            self.assertEqual(blend, 0, "%s: blended pixels" % name)
            self.assertGreater(own, 0.9 * (own + other), "%s: its colour" % name)

    def lens_value(self):
        return self.driver.execute_script(
            "return document.querySelectorAll('.handle')[2].value")

    def column_has(self, x, rgb):
        return self.count(x, 40, x + 1, 300, rgb)


class Fitted(FittedCase):
    """A 1920 x 1080 window, where the page's height binds (1920 / 565 is
    more than 1080 / 343)."""

    # The desktop's client area at the ratio the page takes there.
    SCENES = {1: "dragged-1080p", 1.5: "dragged-1080p-1.5x", 2: "dragged-1080p-2x"}

    def test_fills_the_window_and_draws_as_the_desktop_at_its_ratio(self):
        report = []
        for dpr, name in self.SCENES.items():
            with self.subTest(device_pixel_ratio=dpr):
                emulate(self.driver, 1920, 1080, dpr)
                self.open()
                self.assert_fills(1920, 1080)
                ratio = self.ratio()
                self.assertEqual(self.driver.execute_script(
                    "const c = document.getElementById('bench'); return [c.width, c.height]"),
                    [round(563 * ratio), round(316 * ratio)])
                self.driver.execute_script(
                    "window.optica.traceSegments(true); window.optica.module()._optica_paint()")
                for path in DRAG_EVERY_HANDLE:
                    self.gesture(MOUSE, [tuple(p) for p in path])
                report.append(self.assert_same_as_desktop(name, ratio))
                # On screen each canvas pixel is one device pixel: no blur.
                self.assertEqual(self.screen_against_canvas(), 0)
        print("\n".join(report))

    def test_the_handles_the_menu_the_labels_and_the_hint_follow_the_scale(self):
        emulate(self.driver, 1920, 1080, 1)
        self.open()
        scale = self.assert_fills(1920, 1080)
        ratio = self.ratio()
        canvas_left, canvas_top, _, _ = self.box("#bench")
        # Each slider's box lies where the page placed it in bench pixels.
        for i in range(5):
            with self.subTest(handle=i):
                handle = self.driver.find_elements("css selector", ".handle")[i]
                placed = self.driver.execute_script(
                    "const s = arguments[0].style;"
                    "return [s.left, s.top, s.width, s.height].map(parseFloat)", handle)
                left, top, right, bottom = self.box(handle)
                self.assertAlmostEqual(left - canvas_left, placed[0] * scale, delta=1)
                self.assertAlmostEqual(top - canvas_top, placed[1] * scale, delta=1)
                self.assertAlmostEqual(right - left, placed[2] * scale, delta=1)
                self.assertAlmostEqual(bottom - top, placed[3] * scale, delta=1)
        # The menu's buttons grow with the bench.
        _, top, _, bottom = self.box("#mnuOpcions")
        self.assertAlmostEqual(bottom - top, 24 * scale, delta=1)
        # The labels and the hint, drawn at the bench's ratio: their letters
        # are as many device pixels high as at 1:1 times the ratio.
        objecte = self.driver.execute_script(EXTENT_JS, 90, 15, 170, 40, list(BLUE))
        self.assertGreaterEqual(objecte[1], 10 * ratio)
        self.hover(300, 240)
        hint = self.driver.execute_script(EXTENT_JS, 305, 245, 563, 275, list(RED))
        self.assertIsNotNone(hint, "the hint shows")
        self.assertGreaterEqual(hint[1], 10 * ratio)
        self.assertGreaterEqual(hint[0], 150 * ratio)

    def test_a_drag_by_mouse_and_by_finger_takes_the_lens_to_the_pixel_under_it(self):
        emulate(self.driver, 1920, 1080, 1.5)
        self.open()
        left, _, scale = self.canvas_place()
        ratio = self.ratio()
        # Every whole CSS pixel of the window that lies in bench pixel 350 is
        # that pixel for the page, the first and the last alike.
        first = math.ceil(left + 350 * scale)
        last = math.ceil(left + 351 * scale) - 1
        self.assertGreater(last, first)
        for end in (first, last):
            with self.subTest(mouse_at=end):
                self.open()
                actions = ActionBuilder(self.driver, duration=0)
                actions.pointer_action.move_to_location(*self.client(300, 250)).pointer_down()
                actions.pointer_action.move_to_location(end, self.client(300, 250)[1]).pointer_up()
                actions.perform()
                self.assertEqual(self.lens_value(), "350")
                self.assertGreater(self.column_has(350, BROWN), 200 * ratio)
                self.assertEqual(self.column_has(300, BROWN), 0)
        # A finger grabs the lens 15 bench pixels beside it, as at 1:1, and
        # takes it to the pixel under it.
        self.gesture(TOUCH, [(365, 250), (390, 250), (420, 250)])
        self.assertEqual(self.lens_value(), "420")
        self.assertGreater(self.column_has(420, BROWN), 200 * ratio)
        self.assertEqual(self.column_has(350, BROWN), 0)


class ZoomedOut(FittedCase):
    """Ratios below 1, as a page zoomed out inside a frame of fixed size: the
    axis, the lens and the object still drawn, solid."""

    def test_the_axis_lens_and_object_are_solid(self):
        for zoom in (0.9, 0.67, 0.5):
            with self.subTest(zoom=zoom):
                emulate(self.driver, PAGE_WIDTH, WINDOW_HEIGHT, zoom)
                self.open()
                self.assertEqual(self.ratio(), bench_ratio(zoom))
                self.assert_solid_lines()


class FullScreen(FittedCase):
    def choose_full_screen(self):
        self.driver.find_element("id", "mnuEscena").click()
        self.driver.find_element("id", "mnuPantalla").click()

    def wait_full_screen(self, wanted):
        # The element changes first; the item's check follows on the
        # browser's fullscreenchange event, a moment later.
        checked = "true" if wanted else "false"
        WebDriverWait(self.driver, PATIENCE).until(lambda d: d.execute_script(
            "return [!!document.fullscreenElement, "
            "document.getElementById('mnuPantalla').getAttribute('aria-checked')]")
            == [wanted, checked])
        return self.driver.execute_script("return [innerWidth, innerHeight]")

    def test_the_item_enters_and_leaves_full_screen(self):
        # (Escape leaves too, but the browser handles it before any page, and
        # a headless browser has none to press.)
        self.open()
        self.gesture(MOUSE, [(300, 250), (350, 250)])
        self.choose_full_screen()
        width, height = self.wait_full_screen(True)
        self.assertNotEqual((width, height), (PAGE_WIDTH, WINDOW_HEIGHT))
        self.wait_fitted(width, height)
        self.assert_fills(width, height)
        self.assertGreater(self.column_has(350, BROWN), 200)
        self.assertEqual(self.screen_against_canvas(), 0)
        # And out again, by its letter.
        self.press((Keys.ALT, "e"), "p")
        self.assertEqual(self.wait_full_screen(False), [PAGE_WIDTH, WINDOW_HEIGHT])
        self.wait_fitted(PAGE_WIDTH, WINDOW_HEIGHT)
        self.assertEqual(self.ratio(), 1)
        self.assertEqual(self.lens_value(), "350")


# A course page of another site with the page in a frame, as the guide gives
# it, and a sandboxed one; under the frame the course goes on, so a swipe
# could scroll it.
HOST_PAGE = """<!DOCTYPE html>
<html lang="ca"><head><meta charset="utf-8"><title>Curs de física</title></head>
<body>
<p><label>Abans <input id="before"></label></p>
<iframe src="%s" %s width="800" height="480" title="Òptica geomètrica"></iframe>
<p><label>Després <input id="after"></label></p>
<div style="height: 3000px"></div>
</body></html>
"""
FRAMES = {
    "another-site": 'allow="fullscreen; clipboard-write" allowfullscreen',
    "sandboxed": 'sandbox="allow-scripts"',
}


class Frames(FittedCase):
    """The page inside a frame of a page served from another origin (another
    port)."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        folder = os.path.join(cls.tmp, "host")
        os.mkdir(folder)
        for name, attributes in FRAMES.items():
            with open(os.path.join(folder, name + ".html"), "w", encoding="utf-8") as f:
                f.write(HOST_PAGE % (cls.server.url, attributes))
        cls.host = Server(folder)

    @classmethod
    def tearDownClass(cls):
        cls.host.stop()
        super().tearDownClass()

    def open_frame(self, name):
        """Opens the course page and goes into its frame, ready."""
        self.driver.switch_to.default_content()
        self.driver.get(self.host.url + name + ".html")
        self.driver.get_log("browser")  # what the last page said
        frame = self.driver.find_element("tag name", "iframe")
        self.offset = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.left + arguments[0].clientLeft, r.top + arguments[0].clientTop]", frame)
        self.driver.switch_to.frame(frame)
        self.wait_ready()
        self.assertEqual(self.driver.execute_script("return origin"),
                         "null" if name == "sandboxed" else self.server.url.rstrip("/"))

    def canvas_place(self):
        # The pointer's actions take the window's coordinates.
        left, top, scale = super().canvas_place()
        return left + self.offset[0], top + self.offset[1], scale

    def host_scrolled(self):
        self.driver.switch_to.default_content()
        scrolled = self.driver.execute_script("return [scrollX, scrollY]")
        self.driver.switch_to.frame(self.driver.find_element("tag name", "iframe"))
        return scrolled

    def uncaught(self):
        return [e["message"] for e in self.driver.get_log("browser") if "Uncaught" in e["message"]]

    def test_draws_fitted_and_drags_by_mouse_and_finger_without_scrolling_the_course(self):
        for name in FRAMES:
            with self.subTest(frame=name):
                self.open_frame(name)
                self.assert_fills(800, 480)
                self.assert_solid_lines()
                self.gesture(MOUSE, [(300, 250), (320, 250), (350, 250)])
                self.assertEqual(self.lens_value(), "350")
                # Up and to the left on empty bench, as a swipe that scrolls a
                # page, then the lens by a finger.
                self.gesture(TOUCH, [(150, 230), (150, 180), (120, 120), (100, 60)])
                self.assertEqual(self.host_scrolled(), [0, 0])
                self.gesture(TOUCH, [(350, 230), (350, 150), (380, 100)])
                self.assertEqual(self.lens_value(), "380")
                self.assertEqual(self.host_scrolled(), [0, 0])
                self.assertEqual(self.uncaught(), [])

    def test_tab_comes_in_through_the_menu_and_the_sliders_and_goes_out(self):
        for name in FRAMES:
            with self.subTest(frame=name):
                self.open_frame(name)
                self.driver.switch_to.default_content()
                self.driver.execute_script("document.getElementById('before').focus()")
                self.press(Keys.TAB)
                self.driver.switch_to.frame(self.driver.find_element("tag name", "iframe"))
                visited = [self.driver.execute_script("return document.activeElement.id")]
                for _ in range(5):
                    self.press(Keys.TAB)
                    visited.append(self.driver.execute_script(
                        "return document.activeElement.type"))
                self.assertEqual(visited, ["mnuOpcions"] + ["range"] * 5)
                # The keys work there as in a page of its own.
                self.press(Keys.ESCAPE, (Keys.ALT, "o"), "t")
                self.assertEqual(self.driver.execute_script(
                    "return document.getElementById('mnuTrama').getAttribute('aria-checked')"),
                    "true")
                self.driver.execute_script("document.querySelectorAll('.handle')[4].focus()")
                self.press(Keys.TAB)
                self.driver.switch_to.default_content()
                self.assertEqual(self.driver.execute_script("return document.activeElement.id"),
                                 "after")
                self.driver.switch_to.frame(self.driver.find_element("tag name", "iframe"))
                self.assertEqual(self.uncaught(), [])

    def test_full_screen_where_the_frame_allows_it(self):
        self.open_frame("another-site")
        self.driver.find_element("id", "mnuEscena").click()
        self.driver.find_element("id", "mnuPantalla").click()
        WebDriverWait(self.driver, PATIENCE).until(
            lambda d: d.execute_script("return !!document.fullscreenElement"))
        width, height = self.driver.execute_script("return [innerWidth, innerHeight]")
        self.assertNotEqual((width, height), (800, 480))
        self.wait_fitted(width, height)
        self.assert_fills(width, height)
        self.driver.find_element("id", "mnuEscena").click()
        self.driver.find_element("id", "mnuPantalla").click()
        WebDriverWait(self.driver, PATIENCE).until(
            lambda d: d.execute_script("return !document.fullscreenElement"))
        self.wait_fitted(800, 480)
        self.assert_fills(800, 480)
        # A sandbox without full screen: the item is not there, nor its letter.
        self.open_frame("sandboxed")
        self.assertFalse(self.driver.execute_script("return document.fullscreenEnabled"))
        self.assertEqual(self.driver.find_elements("id", "mnuPantalla"), [])
        self.driver.find_element("id", "mnuEscena").click()
        self.press(Keys.ARROW_UP)
        self.assertEqual(self.driver.execute_script("return document.activeElement.id"),
                         "mnuDesaVectorial")
        self.press("p", Keys.ESCAPE)
        self.assertEqual(self.uncaught(), [])


if __name__ == "__main__":
    main()
