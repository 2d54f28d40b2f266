"""The site in headless Chromium: the scene, the pointers, the menu, device
pixel ratio 2, offline, the single file, "Sortir", files that fail to load,
the keyboard and what a screen reader gets (the accessibility tree, the scene
in words, the focus ring, axe-core).

    OPTICA_SITE=build/web/site /usr/bin/python3 tests/web/browser_test.py [Class]
"""

import base64
import os
import re
import shutil
import tempfile
import time

from selenium.common.exceptions import TimeoutException, WebDriverException
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.support.ui import WebDriverWait

from browser import (BACKGROUND, BLACK, BLUE, BROWN, GREEN, GREY, PAGE_HEIGHT, PATIENCE, RED, SITE,
                     SOURCE, WINDOW_HEIGHT, WINDOW_WIDTH, BrowserCase, CachingHandler, Server,
                     main, menu_as_read_aloud, page_picture, start_browser)

MOUSE = interaction.POINTER_MOUSE
TOUCH = interaction.POINTER_TOUCH
PEN = interaction.POINTER_PEN


class Scene(BrowserCase):
    def test_default_scene_and_title(self):
        self.open()
        self.assertEqual(self.driver.title, "Òptica geomètrica - Lent convergent")
        size = self.driver.execute_script(
            "const c = document.getElementById('bench'), r = c.getBoundingClientRect();"
            "return [r.width, r.height, c.width, c.height];")
        self.assertEqual(size, [563, 316, 563, 316])
        self.assert_default_scene()


# Counts the pixels that differ between two pictures (data URLs) of one size.
DIFFER_JS = """
const [a, b, done] = arguments;
function load(url) {
  return new Promise((ok, fail) => {
    const img = new Image();
    img.onload = () => ok(img);
    img.onerror = () => fail(new Error('not a picture'));
    img.src = url;
  });
}
function pixels(img) {
  const c = document.createElement('canvas');
  c.width = img.width; c.height = img.height;
  const x = c.getContext('2d');
  x.drawImage(img, 0, 0);
  return x.getImageData(0, 0, img.width, img.height).data;
}
Promise.all([load(a), load(b)]).then(([ia, ib]) => {
  const sizes = [[ia.width, ia.height], [ib.width, ib.height]];
  if (ia.width !== ib.width || ia.height !== ib.height) return done({sizes, differing: null});
  const pa = pixels(ia), pb = pixels(ib);
  let differing = 0;
  for (let i = 0; i < pa.length; i += 4)
    if (pa[i] !== pb[i] || pa[i + 1] !== pb[i + 1] || pa[i + 2] !== pb[i + 2]) differing++;
  done({sizes, differing});
}, (e) => done({error: String(e)}));
"""


class Screenshot(BrowserCase):
    def test_the_committed_picture_is_what_the_page_shows(self):
        self.open()
        now = page_picture(self.driver)
        name = "docs/screenshots/browser/default.png"
        with open(os.path.join(SOURCE, name), "rb") as f:
            committed = f.read()
        url = lambda png: "data:image/png;base64," + base64.b64encode(png).decode()
        got = self.driver.execute_async_script(DIFFER_JS, url(committed), url(now))
        if got.get("differing") == 0:
            return
        # Kept, so that the reader can look at what the page shows now.
        out = os.environ.get("OPTICA_SCREENSHOT") or os.path.join(
            tempfile.mkdtemp(prefix="optica-web-picture-"), "default.png")
        with open(out, "wb") as f:
            f.write(now)
        if "error" in got:
            self.fail("%s: %s" % (name, got["error"]))
        (cw, ch), (nw, nh) = got["sizes"]
        what = ("is %dx%d, the page now shows %dx%d" % (cw, ch, nw, nh)
                if got["differing"] is None else
                "differs from what the page shows now in %d of %d pixels" %
                (got["differing"], nw * nh))
        self.fail("%s %s; the picture drawn now is %s; run scripts/screenshots, look at the "
                  "new pictures and commit them" % (name, what, os.path.abspath(out)))


class Pointer(BrowserCase):
    def setUp(self):
        self.open()

    def column_has(self, x, rgb, y0=40, y1=300):
        return self.count(x, y0, x + 1, y1, rgb)

    def test_each_handle_dragged_with_the_mouse(self):
        # The lens: from x 300 to 330, its column moves with it.
        self.gesture(MOUSE, [(300, 250), (310, 250), (330, 250)])
        self.assertGreater(self.column_has(330, BROWN), 200)
        self.assertEqual(self.column_has(300, BROWN), 0)
        # The right focal point: from x 430 (lens 330 + 100) to 450.
        self.gesture(MOUSE, [(430, 175), (450, 175)])
        self.assertEqual(self.pixel(450, 170), BLACK)  # the tick at the new focus
        self.assertEqual(self.pixel(430, 170), BACKGROUND)
        self.assertEqual(self.pixel(210, 170), BLACK)  # and the left one, at 330 - 120
        # The object: from x 100 to 60, with the right button.
        self.gesture(MOUSE, [(100, 160), (80, 160), (60, 160)], button=2)
        self.assertEqual(self.pixel(60, 150), BLUE)
        self.assertEqual(self.pixel(100, 150), BACKGROUND)
        # Its tip: height from 50 to 80 (tip from y 125 to 95).
        self.gesture(MOUSE, [(60, 125), (60, 95)])
        self.assertEqual(self.pixel(60, 100), BLUE)
        self.assertEqual(self.pixel(60, 85), BACKGROUND)
        # The axis: from y 175 to 200; the drag goes on outside the canvas.
        self.gesture(MOUSE, [(250, 175), (250, 400), (250, 200)])
        self.assertEqual(self.pixel(20, 200), BLACK)
        self.assertEqual(self.pixel(20, 175), BACKGROUND)
        # Captured: a drag that ends below the canvas takes the axis there.
        self.gesture(MOUSE, [(250, 200), (250, 330)])
        self.assertEqual(self.count(20, 0, 21, 316, BLACK), 0)

    def test_a_place_between_pixels_acts_at_the_pixel_under_it(self):
        # The page hands the program the pointer's place unrounded (a page at
        # another scale has places between pixels); the program takes the
        # pixel under it, also just short of the next one.
        self.driver.execute_script(
            "const m = window.optica.module();"
            "m._optica_pointer_down(0, 300.9, 250.5);"
            "m._optica_pointer_move(0, 349.999999999, 250.5);"
            "m._optica_pointer_up(); m._optica_tell(0);")
        self.assertGreater(self.column_has(349, BROWN), 200)
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('.handle')[2].getAttribute('aria-valuetext')"),
            "x 349")

    def test_a_drag_refused_by_its_constraint_changes_nothing(self):
        # The object cannot pass the lens.
        self.gesture(MOUSE, [(100, 160), (299, 160)])
        self.assertEqual(self.pixel(100, 150), BLUE)

    def test_touch_reaches_farther_than_the_mouse(self):
        # 15 pixels right of the lens: beyond the mouse's reach ...
        self.gesture(MOUSE, [(315, 250), (350, 250)])
        self.assertGreater(self.column_has(300, BROWN), 200)
        self.assertEqual(self.column_has(350, BROWN), 0)
        # ... and a pen's, which points as precisely ...
        self.gesture(PEN, [(315, 250), (350, 250)])
        self.assertGreater(self.column_has(300, BROWN), 200)
        self.gesture(PEN, [(304, 250), (295, 250), (290, 250)])  # but grabs on the lens
        self.assertGreater(self.column_has(290, BROWN), 200)
        self.gesture(PEN, [(290, 250), (300, 250)])
        self.assertGreater(self.column_has(300, BROWN), 200)
        # ... but within a finger's: the lens follows the finger.
        self.gesture(TOUCH, [(315, 250), (330, 250), (350, 250)])
        self.assertGreater(self.column_has(350, BROWN), 200)
        self.assertEqual(self.column_has(300, BROWN), 0)
        # The same order as the mouse's: the tip before the object and the axis.
        self.gesture(TOUCH, [(112, 137), (112, 100)])
        self.assertEqual(self.pixel(100, 110), BLUE)  # the object now stands 75 high
        # Beyond a finger's reach nothing is grabbed.
        self.gesture(TOUCH, [(150, 120), (150, 60)])
        self.assertEqual(self.pixel(100, 110), BLUE)
        self.assertEqual(self.pixel(20, 175), BLACK)

    def test_a_finger_never_shows_the_hint(self):
        # Red pixels where a pointer at (300, 240) shows the hint, counted
        # after the page has handled each move of the finger.
        self.driver.execute_script("""
            window.hintSeen = [];
            document.getElementById('bench').addEventListener('pointermove', (e) => {
              const d = e.target.getContext('2d').getImageData(310, 250, 190, 16).data;
              let n = 0;
              for (let i = 0; i < d.length; i += 4) n += d[i] === 128 && d[i + 1] === 0 ? 1 : 0;
              window.hintSeen.push(n);
            });""")
        # Lands beside the lens, beyond its reach, and slides onto it: no
        # drag, and no hint while it slides or after it lifts.
        self.gesture(TOUCH, [(250, 240), (280, 240), (300, 240)])
        self.assertEqual(self.driver.execute_script("return window.hintSeen"), [0, 0])
        self.assertEqual(self.count(310, 250, 500, 266, RED), 0)
        self.assertGreater(self.column_has(300, BROWN), 200)
        # A drag of the lens leaves none where it is let go.
        self.gesture(TOUCH, [(300, 240), (320, 240), (330, 240)])
        self.assertGreater(self.column_has(330, BROWN), 200)
        self.assertEqual(self.count(330, 240, 560, 276, RED), 0)
        self.assertEqual(self.driver.execute_script(
            "return document.getElementById('bench').style.cursor || 'default'"), "default")

    def test_a_pen_and_a_mouse_hovering_show_the_hint(self):
        for kind in (PEN, MOUSE):
            with self.subTest(kind=kind):
                self.hover(200, 100)  # off every handle, which clears it
                self.assertEqual(self.count(310, 250, 500, 266, RED), 0)
                self.hover(300, 240, kind)
                self.assertGreater(self.count(310, 250, 500, 266, RED), 30)

    def test_hover_shows_the_cursor_and_the_hint(self):
        cursor = "return document.getElementById('bench').style.cursor"
        self.hover(300, 240)
        self.assertEqual(self.driver.execute_script(cursor), "ew-resize")
        self.assertGreater(self.count(310, 250, 500, 266, RED), 30)
        self.hover(250, 176)
        self.assertEqual(self.driver.execute_script(cursor), "ns-resize")
        self.hover(250, 100)
        self.assertEqual(self.driver.execute_script(cursor), "default")
        self.assertEqual(self.count(260, 110, 500, 126, RED), 0)


class PageStill(BrowserCase):
    """Drags on the bench move the diagram, never select the page's text (nor
    scroll a page around it: fit_test.py, Frames)."""

    def test_a_drag_across_the_page_selects_no_text(self):
        self.open()
        selected = "return String(getSelection())"
        # From beside the menu bar's text into the bench, and back out.
        self.gesture(MOUSE, [(-1, -20), (50, -15), (150, 100)])
        self.assertEqual(self.driver.execute_script(selected), "")
        self.gesture(MOUSE, [(150, 200), (150, 150), (-1, -30)])
        self.assertEqual(self.driver.execute_script(selected), "")


class Menu(BrowserCase):
    def setUp(self):
        self.open()

    def checked(self):
        return self.driver.execute_script(
            "return ['mnuTrama', 'mnuFeixos'].map(i => "
            "document.getElementById(i).getAttribute('aria-checked'));")

    def menu_shown(self):
        return self.driver.find_element("id", "menuOpcions").is_displayed()

    def test_by_click(self):
        self.assertFalse(self.menu_shown())
        self.driver.find_element("id", "mnuOpcions").click()
        self.assertTrue(self.menu_shown())
        self.driver.find_element("id", "mnuTrama").click()
        self.assertFalse(self.menu_shown())
        self.assertEqual(self.checked(), ["true", "true"])
        self.assertEqual(self.pixel(25, 50), GREY)  # a grid line
        self.driver.find_element("id", "mnuOpcions").click()
        self.driver.find_element("id", "mnuFeixos").click()
        self.assertEqual(self.checked(), ["true", "false"])
        self.assertEqual(self.pixel(210, 125), GREY)  # the grid, no ray over it

    def test_by_access_keys(self):
        body = self.driver.find_element("tag name", "body")
        keys = ActionChains(self.driver)
        keys.key_down(Keys.ALT).send_keys("o").key_up(Keys.ALT).send_keys("t").perform()
        self.assertEqual(self.checked(), ["true", "true"])
        self.assertFalse(self.menu_shown())
        self.assertEqual(self.pixel(25, 50), GREY)
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("o").key_up(Keys.ALT).perform()
        self.assertTrue(self.menu_shown())
        ActionChains(self.driver).send_keys("f").perform()
        self.assertEqual(self.checked(), ["true", "false"])
        self.assertEqual(self.pixel(210, 125), GREY)
        # The arrows and Enter work too, and Escape closes.
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("o").key_up(Keys.ALT).perform()
        ActionChains(self.driver).send_keys(Keys.ARROW_DOWN, Keys.ENTER).perform()
        self.assertEqual(self.checked(), ["true", "true"])
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("o").key_up(Keys.ALT).perform()
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertFalse(self.menu_shown())
        del body

    def test_an_unknown_item_number_toggles_nothing(self):
        picture = "return document.getElementById('bench').toDataURL()"
        before = self.driver.execute_script(picture)
        for number in (-1, 6, 7):
            self.driver.execute_script("window.optica.module()._optica_toggle(arguments[0])", number)
        self.assertEqual(self.checked(), ["false", "true"])
        self.assertEqual(self.driver.execute_script(picture), before)

    def test_a_toggle_keeps_the_hint(self):
        self.hover(300, 240)
        self.driver.execute_script("document.getElementById('mnuTrama').click()")
        self.assertGreater(self.count(310, 250, 500, 266, RED), 30)

    def menu_as_read_aloud(self):
        return menu_as_read_aloud(self.driver)

    def test_read_aloud(self):
        eines = ("menuitem", "Eines", {"expanded": False, "keyshortcuts": "Alt+I"})
        escena = ("menuitem", "Escena", {"expanded": False, "keyshortcuts": "Alt+E"})
        self.assertEqual(self.menu_as_read_aloud(), [
            ("menubar", "Menú", {}),
            ("menuitem", "Opcions", {"expanded": False, "keyshortcuts": "Alt+O"}),
            eines,
            escena,
        ])
        self.driver.find_element("id", "mnuOpcions").click()
        self.assertEqual(self.menu_as_read_aloud(), [
            ("menubar", "Menú", {}),
            ("menuitem", "Opcions", {"expanded": True, "keyshortcuts": "Alt+O"}),
            ("menu", "Opcions", {}),
            ("menuitemcheckbox", "Trama", {"checked": "false", "keyshortcuts": "T"}),
            ("menuitemcheckbox", "Feixos de llum", {"checked": "true", "keyshortcuts": "F"}),
            ("separator", "", {}),
            ("menuitem", "Sortir", {"keyshortcuts": "S"}),
            eines,
            escena,
        ])
        self.driver.find_element("id", "mnuTrama").click()
        self.driver.find_element("id", "mnuOpcions").click()
        self.assertIn(("menuitemcheckbox", "Trama", {"checked": "true", "keyshortcuts": "T"}),
                      self.menu_as_read_aloud())


class MenuLetter(BrowserCase):
    def test_a_press_on_the_underlined_letter_toggles_the_menu(self):
        # The "O" of "Opcions" is an element of its own inside the button.
        self.open()
        letter = self.driver.find_element("css selector", "#mnuOpcions u")
        shown = lambda: self.driver.find_element("id", "menuOpcions").is_displayed()
        for want in (True, False, True):
            letter.click()
            self.assertEqual(shown(), want)


class Ratio2(BrowserCase):
    def test_lines_cover_whole_device_pixels(self):
        self.driver.get(self.server.url)
        # As when the window moves to a screen of another size and ratio. (An
        # emulated ratio alone, the window's size kept, reaches no page.)
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": WINDOW_WIDTH, "height": PAGE_HEIGHT + 100, "deviceScaleFactor": 2,
            "mobile": False})
        # The page follows the new ratio on its own, without a reload.
        WebDriverWait(self.driver, PATIENCE).until(lambda d: d.execute_script(
            "return document.getElementById('bench').width === 1126"))
        self.wait_ready()
        self.assertEqual(self.driver.execute_script(
            "return document.getElementById('bench').height"), 632)
        # The axis: device rows 350 and 351, and nothing blended beside them,
        # on stretches that no other line crosses.
        columns = [x for lo, hi in ((2, 180), (222, 290), (312, 390), (412, 490))
                   for x in range(lo, hi)]
        for row, want in ((349, BACKGROUND), (350, BLACK), (351, BLACK), (352, BACKGROUND)):
            got = set(self.pixels([(x, row) for x in columns], device=True))
            self.assertEqual(got, {want}, "device row %d" % row)
        # The lens: device columns 600 and 601, away from the rays and the axis.
        rows = [y for lo, hi in ((100, 240), (262, 340), (362, 560)) for y in range(lo, hi)]
        for col, want in ((599, BACKGROUND), (600, BROWN), (601, BROWN), (602, BACKGROUND)):
            got = set(self.pixels([(col, y) for y in rows], device=True))
            self.assertEqual(got, {want}, "device column %d" % col)
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


class Offline(BrowserCase):
    serve = False

    def test_reload_with_the_server_stopped(self):
        server = Server(SITE)
        try:
            self.open(server.url)
            # The first visit fills the cache.
            self.wait_controlled()
            # What Chromium checks before it offers to install the page as an app.
            errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
            self.assertEqual(errors.get("installabilityErrors"), [])
            manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifest.get("errors"), [])
            self.assertIn('"name": "Òptica geomètrica"', manifest.get("data", ""))
        finally:
            server.stop()
        self.driver.refresh()
        self.wait_ready()
        self.assert_default_scene()
        self.gesture(MOUSE, [(300, 250), (330, 250)])
        self.assertEqual(self.pixel(330, 100), BROWN)
        # Every file of the site is in the cache, the single file too.
        cached = self.driver.execute_async_script(
            "const done = arguments[0];"
            "caches.keys().then(ks => caches.open(ks[0])).then(c => c.keys())"
            ".then(rs => done(rs.map(r => new URL(r.url).pathname).sort()));")
        for name in ("/", "/optica.html", "/optica.js", "/app.js",
                     "/manifest.webmanifest", "/icons/optica.svg"):
            self.assertIn(name, cached)


# Appended to optica.js and app.js of a copy of the site: each notes, in the
# page and in the origin's storage, that this file of this version ran.
RAN = (';window.opticaRan = (window.opticaRan || "") + "%(file)s %(v)d;";'
       'localStorage.setItem("ran", (localStorage.getItem("ran") || "") + "%(file)s %(v)d;");\n')


class SiteVersions(BrowserCase):
    """Copies of the site, each a numbered build, served by the test itself."""

    serve = False

    def make_version(self, folder, v):
        """Writes build v of the site into folder; returns its worker's cache
        name, past the scope."""
        shutil.copytree(SITE, folder, dirs_exist_ok=True)
        for name in ("optica.js", "app.js"):
            with open(os.path.join(folder, name), "a") as f:
                f.write(RAN % {"file": name, "v": v})
        # A new build's worker names a new cache.
        sw = os.path.join(folder, "sw.js")
        with open(sw) as f:
            text = f.read()
        found = re.search(r'const CACHE = OWN \+ "([^"]*)"', text)
        self.assertIsNotNone(found, "sw.js names its cache")
        version = "%s-%d" % (found.group(1), v)
        with open(sw, "w") as f:
            f.write(text.replace(found.group(0), 'const CACHE = OWN + "%s"' % version))
        # Each build a whole second apart at least: the test's server tells a
        # file unchanged while its time, in whole seconds, is not past the one
        # the browser was given, and builds written within one second then
        # looked alike to the browser's check for a new worker.
        when = time.time() + 10 * v
        for name in ("optica.js", "app.js", "sw.js"):
            os.utime(os.path.join(folder, name), (when, when))
        return version

    def running(self):
        """What the page shown now ran, once it is ready; None while it loads."""
        return self.driver.execute_script(
            "return document.documentElement.dataset.ready === '1' ? window.opticaRan : null")

    def caches(self):
        return self.driver.execute_async_script(
            "caches.keys().then(arguments[0]);")

    def own_caches(self, scope):
        """The versions in the caches that the copy served at scope keeps."""
        own = "optica %s " % scope
        return [k[len(own):] for k in self.caches() if k.startswith(own)]

    def wait_taken_over(self, scope, version):
        """Until the worker of that version is the copy's only one: it has
        taken over and removed the older builds' caches."""
        try:
            WebDriverWait(self.driver, PATIENCE, poll_frequency=0.2).until(
                lambda d: self.own_caches(scope) == [version])
        except TimeoutException:
            self.fail("%s keeps %r, not only %r; its workers: %s" % (
                scope, self.own_caches(scope), version, self.driver.execute_async_script(
                    "const done = arguments[0];"
                    "navigator.serviceWorker.getRegistration(arguments[1]).then((r) => done(r ?"
                    "  JSON.stringify(['active', 'waiting', 'installing'].map("
                    "    (k) => k + ' ' + (r[k] ? r[k].state : 'none'))) : 'none'));", scope)))


# Marks in the page the moment a new worker takes control of it.
WATCH_TAKE_OVER = """
if (navigator.serviceWorker) navigator.serviceWorker.addEventListener('controllerchange', () => {
  window.opticaTakenOver = true;
});
"""


class Update(SiteVersions):
    """A new build replaces the site on a server that lets the browser keep
    each file for an hour: the first visit after it runs the old build to the
    end, never reloaded, while the new one takes over; every later visit runs
    the new build at once."""

    def ran(self):
        """What ran in the origin since the last call, one entry a file."""
        return self.driver.execute_script(
            "const r = localStorage.getItem('ran') || ''; localStorage.removeItem('ran');"
            "return r.split(';').filter(Boolean);")

    def test_a_new_build_replaces_the_old_one(self):
        folder = os.path.join(self.tmp, "site")
        self.make_version(folder, 1)
        server = Server(folder, handler=CachingHandler)
        try:
            self.open(server.url)
            self.wait_controlled()
            self.assertEqual(self.ran(), ["optica.js 1", "app.js 1"])

            # The visit after the update: the old build, from the cache, while
            # the new one is fetched and takes over.
            new = self.make_version(folder, 2)
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": WATCH_TAKE_OVER})
            self.open(server.url)
            self.driver.execute_script("window.opticaFirstDocument = true")
            self.wait_taken_over(server.url, new)
            # A reload would follow the new worker's taking control of the
            # page, which the page hears; or the page is already another.
            WebDriverWait(self.driver, PATIENCE).until(lambda d: d.execute_script(
                "return window.opticaTakenOver === true || window.opticaFirstDocument !== true"))
            self.assertEqual(self.running(), "optica.js 1;app.js 1;")
            self.assertEqual(self.ran(), ["optica.js 1", "app.js 1"], "the page reloaded")
            self.gesture(MOUSE, [(300, 250), (330, 250)])
            self.assertGreater(self.count(330, 40, 331, 300, BROWN), 200, "the lens, moved")

            # The next visit runs the new files from the start, and only them.
            self.open(server.url)
            self.assertEqual(self.ran(), ["optica.js 2", "app.js 2"])
            self.assert_default_scene()
        finally:
            server.stop()


class TwoCopies(SiteVersions):
    """Two copies of the site on one origin, beside another site's cache: an
    update of either leaves the other's offline copy, and the other site's
    cache, as they were."""

    def test_each_keeps_its_offline_copy_when_the_other_is_updated(self):
        folder = os.path.join(self.tmp, "origin")
        copies = {name: self.make_version(os.path.join(folder, name), 1) for name in ("a", "b")}
        server = Server(folder, handler=CachingHandler)
        scope = {name: server.url + name + "/" for name in copies}
        try:
            for name in copies:
                self.open(scope[name])
                self.wait_controlled()
            self.driver.execute_async_script(
                "const done = arguments[0];"
                "caches.open('another site').then(c => c.put('/other', new Response('x'))).then(done);")
            for name in copies:
                self.assertEqual(self.own_caches(scope[name]), [copies[name]])

            for updated, other in (("a", "b"), ("b", "a")):
                copies[updated] = self.make_version(os.path.join(folder, updated), 2)
                self.open(scope[updated])
                self.wait_taken_over(scope[updated], copies[updated])
                self.assertEqual(self.own_caches(scope[other]), [copies[other]],
                                 "after an update of " + updated)
                self.assertIn("another site", self.caches())
        finally:
            server.stop()
        # Both open with no network, each its new build.
        for name in copies:
            self.open(scope[name])
            self.assertEqual(self.running(), "optica.js 2;app.js 2;", name)
            self.assert_default_scene()


class SingleFile(BrowserCase):
    serve = False

    def test_opens_from_disk(self):
        single = os.path.join(os.path.abspath(SITE), "optica.html")
        # Small enough to hand out by mail or on a course page.
        self.assertLess(os.path.getsize(single), 100 * 1000)
        self.open("file://" + single)
        self.assert_default_scene()
        self.gesture(MOUSE, [(300, 250), (330, 250)])
        self.assertEqual(self.pixel(330, 100), BROWN)
        # Nothing else was loaded: one document, and no other resource.
        loaded = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)")
        self.assertEqual(loaded, [])
        # A scene's link opens from disk too.
        self.driver.get("about:blank")
        self.open("file://" + single + "#v=1&objecte=60&alcada=50&lent=300&focal=100&eix=175"
                  "&trama=0&feixos=1")
        self.assertEqual((self.pixel(60, 150), self.pixel(100, 150)), (BLUE, BACKGROUND))


class Quit(BrowserCase):
    def test_sortir_ends_the_program(self):
        self.open()
        opener = self.driver.current_window_handle
        # A tab opened by a script may be closed by one.
        self.driver.execute_script("window.open(arguments[0], 'bench')", self.server.url)
        WebDriverWait(self.driver, PATIENCE).until(lambda d: len(d.window_handles) == 2)
        self.driver.switch_to.window([h for h in self.driver.window_handles if h != opener][0])
        self.wait_ready()
        self.driver.find_element("id", "mnuOpcions").click()
        self.driver.find_element("id", "mnuSortir").click()
        WebDriverWait(self.driver, PATIENCE).until(lambda d: len(d.window_handles) == 1)
        self.driver.switch_to.window(opener)

        # A tab the user opened stays, and says plainly what happened.
        self.driver.find_element("id", "mnuOpcions").click()
        self.driver.find_element("id", "mnuSortir").click()
        message = self.driver.find_element("id", "message")
        self.assertTrue(message.is_displayed())
        self.assertIn("El programa s'ha acabat", message.text)
        self.assertIn("torneu a carregar la pàgina", message.text)
        self.assertFalse(self.driver.find_element("id", "app").is_displayed())
        # No later event is handled: neither a toggle nor a press and a move.
        before = self.driver.execute_script(
            "const c = document.getElementById('bench');"
            "return c.toDataURL();")
        self.driver.execute_script(
            "const m = window.optica.module();"
            "m._optica_toggle(0); m._optica_pointer_down(0, 300, 250);"
            "m._optica_pointer_move(0, 350, 250); m._optica_paint();"
            "const c = document.getElementById('bench');"
            "for (const t of ['pointerdown', 'pointermove'])"
            "  c.dispatchEvent(new PointerEvent(t, {isPrimary: true, clientX: 400, clientY: 200}));")
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("o").key_up(Keys.ALT).perform()
        self.assertFalse(self.driver.find_element("id", "menuOpcions").is_displayed())
        after = self.driver.execute_script("return document.getElementById('bench').toDataURL();")
        self.assertEqual(before, after)


class BadFiles(BrowserCase):
    serve = False

    def assert_fails_visibly(self, change, named):
        """Serves a copy of the site changed by CHANGE(folder), without its
        service worker; the page must say that it failed, naming NAMED."""
        folder = tempfile.mkdtemp(dir=self.tmp)
        shutil.copytree(SITE, folder, dirs_exist_ok=True)
        os.remove(os.path.join(folder, "sw.js"))
        change(folder)
        server = Server(folder)
        try:
            self.driver.get(server.url)
            WebDriverWait(self.driver, PATIENCE).until(
                lambda d: "No s'ha pogut obrir el programa" in d.find_element("id", "message").text)
            message = self.driver.find_element("id", "message")
            self.assertTrue(message.is_displayed())
            self.assertIn(named, message.text)
        finally:
            server.stop()

    def test_a_missing_file_shows_a_message(self):
        for missing in ("optica.js", "app.js"):
            with self.subTest(missing=missing):
                self.assert_fails_visibly(lambda f: os.remove(os.path.join(f, missing)), missing)

    def test_a_broken_wasm_shows_a_message(self):
        # The WebAssembly inside optica.js, which a broken copy or a proxy
        # could spoil.
        def spoil(folder):
            path = os.path.join(folder, "optica.js")
            with open(path) as f:
                program = f.read()
            spoilt = re.sub(r"(data:application/octet-stream;base64,)[A-Za-z0-9+/=]+",
                            r"\1" + base64.b64encode(b"not webassembly").decode(), program)
            self.assertNotEqual(spoilt, program, "optica.js holds its WebAssembly")
            with open(path, "w") as f:
                f.write(spoilt)
        self.assert_fails_visibly(spoil, "optica.js")


HANDLES = ["Objecte", "Punta de l'objecte", "Lent", "Focus", "Eix òptic"]


def spoken_number(text):
    """The first number of a handle's value in words ("alçada menys 30": -30)."""
    sign, digits = re.search(r"(menys )?(\d+)", text).groups()
    return -int(digits) if sign else int(digits)


SHIFT_RIGHT = (Keys.SHIFT, Keys.ARROW_RIGHT)
SHIFT_LEFT = (Keys.SHIFT, Keys.ARROW_LEFT)
SHIFT_UP = (Keys.SHIFT, Keys.ARROW_UP)


class KeyboardCase(BrowserCase):
    def setUp(self):
        self.open()

    def focus_handle(self, i):
        """From the menu button, Tab on to handle i."""
        self.driver.execute_script("document.getElementById('mnuOpcions').focus()")
        self.press(*[Keys.TAB] * (i + 1))
        self.assertEqual(self.focused_label(), HANDLES[i])

    def focused_label(self):
        return self.driver.execute_script(
            "return document.activeElement.getAttribute('aria-label')")

    def value(self, i):
        return self.driver.execute_script(
            "return document.querySelectorAll('.handle')[arguments[0]]"
            ".getAttribute('aria-valuetext')", i)

    def canvas_url(self):
        return self.driver.execute_script("return document.getElementById('bench').toDataURL()")

    def said(self):
        """What the live region holds: the last short sentence announced."""
        return self.driver.execute_script(
            "return document.getElementById('sceneChange').textContent")

    def ax_nodes(self):
        """Chromium's accessibility tree, as screen readers get it: the nodes
        that are not ignored, with role, name, value text, description and
        whether focused."""
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        nodes = []
        for n in self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]:
            if n.get("ignored"):
                continue
            props = {p["name"]: p["value"].get("value") for p in n.get("properties", [])}
            nodes.append({"role": n["role"]["value"], "name": n.get("name", {}).get("value", ""),
                          "value": n.get("value", {}).get("value"),
                          "dom": n.get("backendDOMNodeId"),
                          "description": n.get("description", {}).get("value", ""),
                          "focused": bool(props.get("focused")), "properties": props})
        return nodes

    def sliders(self):
        """The handles as Chromium's tree has them, in the page's order."""
        return [n for n in self.ax_nodes() if n["role"] == "slider"]

    def set_value(self, i, value):
        """Sets handle i's slider as a screen reader does: the new value, then
        the input and change events that the browser sends for it."""
        self.driver.execute_script(
            "const h = document.querySelectorAll('.handle')[arguments[0]];"
            "h.value = String(arguments[1]);"
            "h.dispatchEvent(new Event('input', {bubbles: true}));"
            "h.dispatchEvent(new Event('change', {bubbles: true}));", i, value)


class Failures(KeyboardCase):
    """A fault after start, in the program or in the page's scripts, shows the
    page's message in place of a bench that can no longer be trusted."""

    # A function of a WebAssembly module of its own whose body is
    # `unreachable`: it traps as a fault in the program's own would.
    TRAP_JS = ("window.trap = new WebAssembly.Instance(new WebAssembly.Module(new Uint8Array(["
               "0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 7, 5, 1, 1, 102, 0, 0,"
               "10, 5, 1, 3, 0, 0, 11]))).exports.f;")

    def key_step(self):
        self.focus_handle(2)
        self.press(Keys.ARROW_RIGHT)

    def test_a_fault_after_start_shows_the_message(self):
        cases = [
            ("a WebAssembly trap in a key step", "m._optica_key = trap;", self.key_step,
             "RuntimeError"),
            ("a WebAssembly trap in a drag", "m._optica_pointer_down = trap;",
             lambda: self.gesture(MOUSE, [(300, 175), (330, 175)]), "RuntimeError"),
            # What the program calls on the page gone: the module's own call throws.
            ("an error in the page's script", "m.view.handle = undefined;", self.key_step,
             "TypeError"),
            # A script of the page's own: the errors of one that WebDriver
            # runs reach no page as they are.
            ("a promise that nothing handles", "", lambda: self.driver.execute_script(
                "const s = document.createElement('script');"
                "s.textContent = 'Promise.reject(new Error(\\'rejected\\'))';"
                "document.head.append(s);"), "Error: rejected"),
        ]
        for name, spoil, act, reason in cases:
            with self.subTest(name):
                self.open()
                self.driver.execute_script(self.TRAP_JS + "const m = window.optica.module();" + spoil)
                act()
                WebDriverWait(self.driver, PATIENCE).until(
                    lambda d: d.execute_script("return window.opticaFailed === true"))
                message = self.driver.find_element("id", "message")
                self.assertTrue(message.is_displayed())
                self.assertTrue(message.text.startswith("El programa ha fallat ("), message.text)
                self.assertIn(reason, message.text)
                self.assertFalse(self.driver.find_element("id", "app").is_displayed())


class Keyboard(KeyboardCase):
    def test_tab_order_and_names_in_the_accessibility_tree(self):
        # Chromium's tree carries the role, the name and the value as a number;
        # the words that a screen reader says for the value are the element's
        # aria-valuetext, which the tree does not hand out through DevTools.
        wanted = [("menuitem", "Opcions", None, None)] + [
            ("slider", name, number, text) for name, number, text in zip(
                HANDLES, [100, 50, 300, 400, 141],
                ["x 100", "alçada 50", "x 300", "x 400, distància focal 100",
                 "alçada 141 sobre la vora inferior"])]
        for role, name, number, text in wanted:
            self.press(Keys.TAB)
            focused = [n for n in self.ax_nodes() if n["focused"] and n["role"] != "RootWebArea"]
            self.assertEqual(len(focused), 1, focused)
            self.assertEqual((focused[0]["role"], focused[0]["name"], focused[0]["value"]),
                             (role, name, number))
            self.assertEqual(self.driver.execute_script(
                "return document.activeElement.getAttribute('aria-valuetext')"), text)
        # Then out of the bench: nothing of the page holds the focus.
        self.press(Keys.TAB)
        self.assertIn(self.driver.execute_script("return document.activeElement.tagName"),
                      ("BODY", "HTML"))
        # The menu's items stay out of the Tab order.
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#menuOpcions [tabindex]')]"
            ".map(e => e.tabIndex)"), [-1, -1, -1])

    # Each handle moved by keys, then the same amount by the mouse on a fresh
    # page: the same bench, pixel for pixel, and the value from the program.
    MOVES = [
        (0, [Keys.ARROW_RIGHT] * 3 + [SHIFT_LEFT], "x 93", [(100, 160), (93, 160)],
         [((93, 150), BLUE), ((100, 150), BACKGROUND)]),
        (1, [Keys.ARROW_UP] * 2 + [SHIFT_UP], "alçada 62", [(100, 125), (100, 113)],
         [((100, 115), BLUE), ((100, 112), BACKGROUND)]),
        (2, [SHIFT_RIGHT] * 2, "x 320", [(300, 250), (320, 250)],
         [((320, 60), BROWN), ((300, 60), BACKGROUND)]),
        (3, [Keys.ARROW_LEFT], "x 399, distància focal 99", [(400, 175), (399, 175)],
         [((399, 171), BLACK), ((400, 171), BACKGROUND)]),
        (4, [Keys.ARROW_DOWN] * 5, "alçada 136 sobre la vora inferior",
         [(250, 175), (250, 180)],
         [((20, 180), BLACK), ((20, 175), BACKGROUND)]),
    ]

    def test_each_handle_moved_by_keys_as_by_the_mouse(self):
        for i, keys, value, path, probes in self.MOVES:
            with self.subTest(handle=HANDLES[i]):
                self.open()
                self.focus_handle(i)
                before = self.canvas_url()
                # Arrows across the handle's direction do nothing.
                self.press(*([Keys.ARROW_UP, Keys.ARROW_DOWN] if i in (0, 2, 3)
                             else [Keys.ARROW_LEFT, Keys.ARROW_RIGHT]))
                self.assertEqual(self.canvas_url(), before)
                self.press(*keys)
                self.assertEqual(self.value(i), value)
                for (x, y), rgb in probes:
                    self.assertEqual(self.pixel(x, y), rgb, "pixel %d,%d" % (x, y))
                by_keys = self.canvas_url()
                self.assertNotEqual(by_keys, before)
                self.open()
                self.gesture(MOUSE, path)
                self.hover(550, 300)  # away from every handle: no hint, as after the keys
                self.assertEqual(self.canvas_url(), by_keys)
                self.assertEqual(self.value(i), value)

    # The keys beyond the arrows, and the axis, whose value rises as it goes
    # up: each from the start-up scene, with the value in words after it and,
    # for the axis, where it is drawn.
    PAGE_KEYS = [
        (4, [Keys.ARROW_UP], "alçada 142 sobre la vora inferior", 174),
        (4, [Keys.PAGE_UP], "alçada 191 sobre la vora inferior", 125),
        (4, [Keys.PAGE_DOWN, Keys.PAGE_DOWN], "alçada 41 sobre la vora inferior", 275),
        (4, [Keys.HOME, Keys.END], "alçada 141 sobre la vora inferior", 175),  # no limit
        (0, [Keys.END], "x 298", None),  # 2 pixels left of the lens
        (0, [Keys.HOME], "x 100", None),
        (0, [Keys.PAGE_DOWN], "x 50", None),
        (1, [Keys.PAGE_UP], "alçada 100", None),
        (1, [Keys.END, Keys.HOME], "alçada 50", None),
        (2, [Keys.HOME], "x 102", None),  # 2 pixels right of the object
        (2, [Keys.END, Keys.PAGE_UP], "x 350", None),
        (3, [Keys.HOME], "x 301, distància focal 1", None),  # 1 pixel right of the lens
        (3, [Keys.PAGE_DOWN], "x 350, distància focal 50", None),
    ]

    def test_page_keys_home_end_and_the_axis_upward(self):
        for i, keys, value, axis_y in self.PAGE_KEYS:
            with self.subTest(handle=HANDLES[i], keys=keys):
                self.open()
                self.focus_handle(i)
                self.press(*keys)
                self.assertEqual(self.value(i), value)
                self.assertEqual(self.sliders()[i]["value"], spoken_number(value))
                if axis_y is not None:
                    self.assertEqual(self.pixels([(20, axis_y - 1), (20, axis_y)]),
                                     [BACKGROUND, BLACK])

    def test_sliders_that_a_screen_reader_can_adjust(self):
        # What Chromium hands screen readers for each handle: a slider with its
        # value, the drag rules' bounds (a billion where there is none), its
        # orientation and a value that can be set. Chromium offers increment and
        # decrement (on Android, the swipes' scroll forward and backward) only
        # on a native range input, which moves by its step: one pixel.
        unbounded = 1e9
        wanted = [(100, -unbounded, 298, "horizontal"), (50, -unbounded, unbounded, "vertical"),
                  (300, 102, unbounded, "horizontal"), (400, 301, unbounded, "horizontal"),
                  (141, -unbounded, unbounded, "vertical")]
        sliders = self.sliders()
        self.assertEqual([n["name"] for n in sliders], HANDLES)
        for node, (value, least, most, orientation) in zip(sliders, wanted):
            with self.subTest(handle=node["name"]):
                p = node["properties"]
                self.assertEqual((node["value"], p["valuemin"], p["valuemax"], p["orientation"]),
                                 (value, least, most, orientation))
                self.assertIs(p["settable"], True)
                self.assertIs(p["focusable"], True)
                element = self.driver.execute_cdp_cmd(
                    "DOM.describeNode", {"backendNodeId": node["dom"]})["node"]
                attributes = element["attributes"]
                attributes = dict(zip(attributes[::2], attributes[1::2]))
                self.assertEqual((element["nodeName"], attributes.get("type"),
                                  attributes.get("step")), ("INPUT", "range", "1"))
        # Its increment and decrement as the browser makes them: a step of the
        # slider, then its input event.
        for i, method, value in ((4, "stepUp", "alçada 142 sobre la vora inferior"),
                                 (0, "stepDown", "x 99")):
            self.driver.execute_script(
                "const h = document.querySelectorAll('.handle')[arguments[0]];"
                "h[arguments[1]](); h.dispatchEvent(new Event('input', {bubbles: true}));",
                i, method)
            self.assertEqual(self.value(i), value)
        self.assertEqual(self.pixels([(20, 173), (20, 174)]), [BACKGROUND, BLACK])

    def test_a_value_set_as_a_screen_reader_sets_it(self):
        # Each value set goes through the same drag as a pointer's, one after
        # the other from the start-up scene, and what changed is told at once.
        # The slider holds a value within the drag rules' bounds.
        cases = [
            (2, 320, "x 320", [((320, 60), BROWN), ((300, 60), BACKGROUND)],
             "real, invertida i més petita"),
            (4, 200, "alçada 200 sobre la vora inferior", [((20, 116), BLACK)], None),
            (1, -30, "alçada menys 30", [((100, 130), BLUE)], None),
            (0, 1000, "x 318", [((318, 130), BLUE)], "virtual"),  # 2 pixels left of the lens
            (3, 0, "x 321, distància focal 1", [], "real"),  # 1 pixel right of the lens
        ]
        for i, value, said, probes, told in cases:
            with self.subTest(handle=HANDLES[i], value=value):
                self.set_value(i, value)
                self.assertEqual(self.value(i), said)
                self.assertEqual(self.sliders()[i]["value"], spoken_number(said))
                for (x, y), rgb in probes:
                    self.assertEqual(self.pixel(x, y), rgb, "pixel %d,%d" % (x, y))
                if told:
                    self.assertIn("ara la imatge és " + told, self.said())
        # The lens onto the object, from the slider and from the program:
        # refused, nothing changes.
        picture = self.canvas_url()
        self.set_value(2, 250)
        self.driver.execute_script("window.optica.module()._optica_set_value(2, 250);"
                                   "window.optica.module()._optica_tell(1)")
        self.assertEqual((self.value(0), self.value(2)), ("x 318", "x 320"))
        self.assertEqual(self.canvas_url(), picture)

    def test_a_refused_step_changes_nothing(self):
        # The object to 2 pixels left of the lens: 100 + 190 + 8 = 298.
        self.focus_handle(0)
        self.press(*[SHIFT_RIGHT] * 19 + [Keys.ARROW_RIGHT] * 8)
        self.assertEqual(self.value(0), "x 298")
        said = self.said()
        for i, key in ((0, Keys.ARROW_RIGHT), (2, Keys.ARROW_LEFT), (2, SHIFT_LEFT)):
            with self.subTest(handle=HANDLES[i], key=repr(key)):
                self.focus_handle(i)
                before = (self.canvas_url(), self.value(0), self.value(2))
                self.press(key)
                self.assertEqual((self.canvas_url(), self.value(0), self.value(2)), before)
                self.assertEqual(self.said(), said)
        # The lens, inside the object's strip where no press reaches it, still
        # moves away from it by keys.
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.value(2), "x 301")
        self.assertEqual(self.pixel(301, 60), BROWN)
        # The focal point onto the lens: 101 - 9 * 10 - 10 = 1, then refused.
        self.focus_handle(3)
        self.press(*[SHIFT_LEFT] * 9 + [Keys.ARROW_LEFT] * 9)
        self.assertEqual(self.value(3), "x 302, distància focal 1")
        before = self.canvas_url()
        self.press(Keys.ARROW_LEFT, SHIFT_LEFT)
        self.assertEqual(self.value(3), "x 302, distància focal 1")
        self.assertEqual(self.canvas_url(), before)

    def test_keys_do_not_fight_the_menu(self):
        self.focus_handle(2)
        # Alt+O opens the menu from a handle, and T toggles the grid.
        self.press((Keys.ALT, "o"))
        self.assertTrue(self.driver.find_element("id", "menuOpcions").is_displayed())
        self.press("t")
        self.assertEqual(self.pixel(25, 50), GREY)
        # Escape leaves the bench for the menu button.
        self.focus_handle(2)
        self.press(Keys.ESCAPE)
        self.assertEqual(self.driver.execute_script("return document.activeElement.id"),
                         "mnuOpcions")
        # An arrow there moves nothing on the bench.
        before = self.canvas_url()
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.canvas_url(), before)
        # "Sortir" ends the keys as well: no handle is reachable or listens.
        self.focus_handle(2)
        self.press((Keys.ALT, "o"), "s")
        self.assertFalse(self.driver.find_element("id", "app").is_displayed())
        self.assertEqual([n for n in self.ax_nodes() if n["role"] == "slider"], [])
        self.driver.execute_script(
            "document.querySelectorAll('.handle')[2].dispatchEvent("
            "new KeyboardEvent('keydown', {key: 'ArrowRight', bubbles: true}))")
        self.assertEqual(self.value(2), "x 300")


class Words(KeyboardCase):
    def description(self):
        bench = [n for n in self.ax_nodes() if n["name"] == "Banc òptic"]
        self.assertEqual(len(bench), 1)
        return bench[0]["description"]

    def test_the_scene_in_words_after_a_drag_a_key_step_and_a_toggle(self):
        # At start the bench carries the whole description of the start-up
        # scene, and nothing is announced.
        self.assertIn("just a dues distàncies focals", self.description())
        self.assertIn("Imatge real, invertida i de la mateixa mida", self.description())
        self.assertEqual(self.driver.execute_script(
            "return document.getElementById('sceneChange').getAttribute('aria-live')"), "polite")
        self.assertIsNone(self.driver.execute_script(
            "return document.getElementById('scene').getAttribute('aria-live')"))
        self.assertEqual(self.said(), "")
        # A drag: nothing is said while it moves; once it ends, one short
        # sentence, and the whole new scene as the bench's description.
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(*self.client(100, 160)).pointer_down()
        actions.pointer_action.move_to_location(*self.client(150, 160))
        actions.pointer_action.move_to_location(*self.client(200, 160))
        actions.perform()
        self.assertEqual(self.said(), "")
        self.assertIn("just a dues distàncies focals", self.description())
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.pointer_up()
        actions.perform()
        self.assertEqual(self.said(), "Objecte just al focus de l'esquerra: ara no hi ha imatge.")
        self.assertIn("just al focus de l'esquerra", self.description())
        self.assertIn("No hi ha imatge", self.description())
        # A key step: the object one pixel nearer the lens, inside the focal
        # length; its image far off to the left.
        self.focus_handle(0)
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.said(), "Objecte entre el focus de l'esquerra i la lent: ara la "
                         "imatge és virtual, dreta i més gran; no es veu, queda més a l'esquerra.")
        self.assertIn("Imatge virtual, dreta i més gran (augment 100)", self.description())
        # A held key is told once, when let go: 10 pixels farther from the lens,
        # the image is real, far off to the right.
        before = self.said()
        ActionChains(self.driver).key_down(Keys.SHIFT).key_down(Keys.ARROW_LEFT).perform()
        self.assertEqual(self.said(), before)
        ActionChains(self.driver).key_up(Keys.ARROW_LEFT).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.said(), "Objecte entre una i dues distàncies focals: ara la imatge "
                         "és real, invertida i més gran; no es veu, queda més a la dreta.")
        # A held key whose release never comes to the handle: the window loses
        # the focus (another tab comes to the front), or the focus moves on (Tab
        # while the key is down). The change is told all the same.
        for i, key, leave, change in ((0, Keys.END, "window", "ara la imatge és virtual"),
                                      (3, Keys.HOME, "tab", "ara la imatge és real")):
            with self.subTest(handle=HANDLES[i], leave=leave):
                self.focus_handle(i)
                before = self.said()
                ActionChains(self.driver).key_down(key).perform()
                self.assertEqual(self.said(), before)
                if leave == "window":
                    page = self.driver.current_window_handle
                    self.driver.switch_to.new_window("tab")
                    self.driver.close()
                    self.driver.switch_to.window(page)
                else:
                    ActionChains(self.driver).send_keys(Keys.TAB).perform()
                    self.assertEqual(self.focused_label(), HANDLES[i + 1])
                self.assertIn(change, self.said())
                ActionChains(self.driver).key_up(key).perform()
        self.assertEqual((self.value(0), self.value(3)), ("x 298", "x 301, distància focal 1"))
        # A toggle: the option alone.
        self.press((Keys.ALT, "o"), "f")
        WebDriverWait(self.driver, PATIENCE).until(
            lambda d: self.said() == "Feixos de llum desactivats.")
        self.assertTrue(self.description().endswith("feixos de llum desactivats."))
        # The whole description on demand: L on a handle (the focus is back on
        # the axis after the menu), and again, heard again after a silence.
        self.assertEqual(self.focused_label(), HANDLES[4])
        whole = self.driver.execute_script(
            "const region = document.getElementById('sceneChange');"
            "window.heard = [];"
            "new MutationObserver(() => heard.push(region.textContent))"
            "  .observe(region, {childList: true, characterData: true, subtree: true});"
            "return document.getElementById('scene').textContent")
        self.assertTrue(whole.startswith("Objecte a ") and "Distància focal" in whole, whole)
        self.press("l")
        self.assertEqual(self.said(), whole)
        self.press("l")
        WebDriverWait(self.driver, PATIENCE).until(lambda d: self.said() == whole)
        self.assertEqual(self.driver.execute_script("return heard"), [whole, "", whole])
        self.assertEqual(self.value(4), "alçada 141 sobre la vora inferior")


# Counts, in a screenshot of the page (decoded by the page itself), inside a
# rectangle of bench coordinates: with `what` "ring", the pixels of the focus
# ring's colour; with "not bench", the bytes that differ from the canvas'.
SCREEN_JS = """
const [png, left, top, x0, y0, x1, y1, what, done] = arguments;
const img = new Image();
img.onload = () => {
  const c = document.createElement('canvas');
  c.width = img.width; c.height = img.height;
  const g = c.getContext('2d');
  g.drawImage(img, 0, 0);
  const seen = g.getImageData(left + x0, top + y0, x1 - x0, y1 - y0).data;
  if (what === 'ring') {
    let n = 0;
    for (let i = 0; i < seen.length; i += 4)
      if (seen[i] === 0xc8 && seen[i + 1] === 0x00 && seen[i + 2] === 0x6e) n++;
    done(n);
  } else {
    const bench = document.getElementById('bench').getContext('2d')
      .getImageData(x0, y0, x1 - x0, y1 - y0).data;
    done(seen.filter((v, i) => v !== bench[i]).length);
  }
};
img.onerror = () => done(-1);
img.src = 'data:image/png;base64,' + png;
"""


class FocusRing(KeyboardCase):
    def on_screen(self, what, x0, y0, x1, y1):
        left, top = self.canvas_origin()
        png = self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
        return self.driver.execute_async_script(SCREEN_JS, png, left, top, x0, y0, x1, y1, what)

    def ring_pixels(self, x0, y0, x1, y1):
        """Ring-coloured screen pixels in a rectangle of bench coordinates."""
        return self.on_screen("ring", x0, y0, x1, y1)

    def not_bench_pixels(self, x0, y0, x1, y1):
        """Screen bytes in a rectangle of bench coordinates that are not the
        canvas' own."""
        return self.on_screen("not bench", x0, y0, x1, y1)

    def test_visible_around_the_handle_and_not_in_the_canvas(self):
        before = self.canvas_url()
        self.assertEqual(self.ring_pixels(0, 0, 563, 316), 0)
        self.focus_handle(2)
        # The canvas keeps the bench's pixels alone.
        self.assertEqual(self.canvas_url(), before)
        # A ring around the lens, 24 pixels wide: both sides, top and bottom.
        self.assertGreater(self.ring_pixels(285, 60, 291, 290), 3 * 200)
        self.assertGreater(self.ring_pixels(309, 60, 315, 290), 3 * 200)
        self.assertEqual(self.ring_pixels(0, 0, 250, 316), 0)
        # Inside the ring, the slider draws nothing of its own: the bench shows.
        self.assertEqual(self.not_bench_pixels(291, 45, 309, 305), 0)
        # The mouse's hint drawn under it does not hide it.
        self.hover(300, 200)
        self.assertGreater(self.count(310, 210, 500, 226, RED), 30)
        self.assertGreater(self.ring_pixels(309, 60, 315, 290), 3 * 200)
        # It follows the handle, and stays on the bench when the handle leaves it.
        self.press(*[SHIFT_RIGHT] * 40)
        self.assertEqual(self.value(2), "x 700")
        self.assertGreater(self.ring_pixels(530, 60, 563, 290), 3 * 200)
        # The menu opened by the mouse closes when a handle takes the focus,
        # so it never covers the ring.
        self.driver.find_element("id", "mnuOpcions").click()
        self.assertTrue(self.driver.find_element("id", "menuOpcions").is_displayed())
        self.press(Keys.TAB)
        self.assertEqual(self.focused_label(), "Objecte")
        self.assertFalse(self.driver.find_element("id", "menuOpcions").is_displayed())
        self.assertGreater(self.ring_pixels(80, 110, 120, 185), 100)


AXE = os.environ.get("OPTICA_AXE", "")


class Axe(KeyboardCase):
    def findings(self):
        with open(AXE, encoding="utf-8") as f:
            self.driver.execute_script(f.read())
        return self.driver.execute_async_script(
            "const done = arguments[0];"
            "axe.run(document).then(r => done([axe.version, r.violations.map(v =>"
            "  [v.id, v.impact, v.nodes.map(n => n.target.join(' '))])]));")

    def test_no_findings_of_any_impact(self):
        self.assertTrue(os.path.isfile(AXE), "axe-core is installed by scripts/test-web: " + AXE)
        refuse_clipboard = (
            "Object.defineProperty(navigator, 'clipboard', {configurable: true, value: undefined});"
            "Object.defineProperty(navigator, 'share', {configurable: true, value: () => null});")
        states = [("at start", lambda: None),
                  ("a handle focused", lambda: self.focus_handle(2)),
                  ("the menu open", lambda: self.press((Keys.ALT, "o"))),
                  ("the scene's menu open", lambda: self.press(Keys.ESCAPE, (Keys.ALT, "e"))),
                  ("after a drag", lambda: self.gesture(MOUSE, [(100, 160), (238, 160)])),
                  ("the link in its field", lambda: (self.driver.execute_script(refuse_clipboard),
                                                     self.press((Keys.ALT, "e"), "c"))),
                  ("a bad link's message", lambda: self.driver.execute_script(
                      "location.hash = '#v=1&objecte=cent'"))]
        for name, make in states:
            with self.subTest(state=name):
                make()
                version, violations = self.findings()
                self.assertEqual(violations, [], "axe-core %s" % version)


# Each handle dragged once, as the desktop's picture "dragged" was made: the
# image then stands between pixels, at x 487.65.
DRAG_EVERY_HANDLE = [("drag", (300, 250), (350, 250)), ("drag", (450, 175), (440, 175)),
                     ("drag", (100, 160), (90, 160)), ("drag", (90, 125), (90, 138)),
                     ("drag", (200, 175), (200, 190))]


class SamePicture(BrowserCase):
    # The desktop's pictures, their device pixel ratio, and how to reach each
    # scene on the page.
    SCENES = {
        "default": (1, []),
        "grid-hint": (1, [("trama",), ("hover", 300, 240)]),
        "beyond-2f": (1, [("drag", (100, 160), (60, 160))]),
        "between-f-and-2f": (1, [("drag", (100, 160), (115, 160))]),
        "at-f": (1, [("drag", (100, 160), (200, 160))]),
        "virtual": (1, [("drag", (100, 160), (238, 160))]),
        "dragged": (1, DRAG_EVERY_HANDLE),
        "dragged-1.5x": (1.5, DRAG_EVERY_HANDLE),
        "dragged-2x": (2, DRAG_EVERY_HANDLE),
    }

    def take_steps(self, steps):
        """Reaches a scene of SCENES from the start-up one."""
        for step in steps:
            if step[0] == "trama":
                self.driver.execute_script("document.getElementById('mnuTrama').click()")
            elif step[0] == "hover":
                self.hover(step[1], step[2])
            else:
                self.gesture(MOUSE, [step[1], step[2]])

    def test_lines_along_rows_and_columns_match_the_desktop(self):
        report = []
        for name, (ratio, steps) in self.SCENES.items():
            with self.subTest(scene=name):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": WINDOW_WIDTH, "height": WINDOW_HEIGHT, "deviceScaleFactor": ratio,
                    "mobile": False})
                self.open()
                self.assertEqual(self.driver.execute_script("return window.optica.ratio()"), ratio)
                self.driver.execute_script(
                    "window.optica.traceSegments(true); window.optica.module()._optica_paint()")
                self.take_steps(steps)
                report.append(self.assert_same_as_desktop(name, ratio))
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        print("\n".join(report))


if __name__ == "__main__":
    main()
