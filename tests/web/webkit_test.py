"""The page's main paths in WebKit, Safari's engine (as on a school's iPads):
Debian's WebKitWebDriver driving its MiniBrowser on a private Xvfb, in a
session bus and home of its own. The cases are the Chromium tests' own, run
here: the start with no uncaught error, the desktop's rows and columns, mouse
drags, Tab and arrow keys, a scene's link opened and copied, bad links.

    OPTICA_SITE=build/web/site OPTICA_SOURCE=. /usr/bin/python3 tests/web/webkit_test.py [Class]
"""

import glob
import io
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options
from selenium.webdriver.webkitgtk.service import Service
from selenium.webdriver.support.ui import WebDriverWait

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import browser_test  # noqa: E402
import lesson_test  # noqa: E402
import scene_test  # noqa: E402
from browser import (BACKGROUND, BLACK, BLUE, BROWN, RED, SITE, WINDOW_HEIGHT,  # noqa: E402
                     WINDOW_WIDTH, QuietHandler, Server, main, set_viewport)
from screen_reader import VirtualDisplay, in_private_session  # noqa: E402

DRIVER = "/usr/bin/WebKitWebDriver"
# In the machine's own multiarch folder (x86_64-linux-gnu, aarch64-linux-gnu).
MINIBROWSER = (glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser")
               or ["/usr/lib/webkit2gtk-4.1/MiniBrowser"])[0]
MOUSE = interaction.POINTER_MOUSE


class CatchingHandler(QuietHandler):
    """Serves the page with a first script that keeps every uncaught error and
    unhandled rejection in the page: WebKit's driver has no way to run a
    script before the page's own."""

    def send_head(self):
        if self.path.split("?")[0].split("#")[0] not in ("/", "/index.html"):
            return super().send_head()
        with open(os.path.join(self.directory, "index.html"), "rb") as f:
            page = f.read().replace(b"<head>", b"<head>\n<script>%s</script>" %
                                    scene_test.CATCH_ERRORS.encode(), 1)
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        return io.BytesIO(page)


def children(pid):
    """The processes that PID started and that still run."""
    found = []
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/children" % (pid, task)) as f:
            found += f.read().split()
    return found


def start_webkit(display):
    """MiniBrowser under WebKitWebDriver on DISPLAY, whose page gets the
    tests' viewport. Fails at once with the reason if either cannot start
    (the driver itself waits for ever for a browser that died), and leaves
    neither running."""
    for path in (DRIVER, MINIBROWSER):
        if not os.access(path, os.X_OK):
            raise AssertionError("%s is missing: install webkit2gtk-driver" % path)
    log = tempfile.NamedTemporaryFile(prefix="optica-webkitdriver-", suffix=".log", delete=False)
    log.close()
    service = Service(DRIVER, log_path=log.name, env=dict(os.environ, DISPLAY=display))
    session = {}

    def connect():
        try:
            options = Options()
            options.binary_location = MINIBROWSER
            options.add_argument("--automation")
            session["driver"] = webdriver.Remote(command_executor=service.service_url,
                                                 options=options)
        except Exception as e:  # told by the caller
            session["error"] = e

    try:
        service.start()
        thread = threading.Thread(target=connect, daemon=True)
        thread.start()
        # The driver starts the browser as soon as it is asked: a browser that
        # is never seen running within seconds ended at once.
        start, seen = time.monotonic(), False
        while thread.is_alive():
            browser = bool(children(service.process.pid))
            if seen and not browser:
                raise AssertionError("MiniBrowser ended before its session began")
            seen = seen or browser
            waited = time.monotonic() - start
            if not seen and waited > 15:
                raise AssertionError("no MiniBrowser running after 15 s")
            if waited > 120:
                raise AssertionError("no MiniBrowser session in 120 s")
            thread.join(0.05)
        if "error" in session:
            raise AssertionError("WebKitWebDriver: %s" % session["error"])
    except BaseException as e:
        service.stop()
        with open(log.name, errors="replace") as f:
            said = f.read().strip()
        os.unlink(log.name)
        raise AssertionError("WebKit could not start: %s; the driver said: %s" % (e, said)) from e
    os.unlink(log.name)
    driver = session["driver"]
    driver.set_script_timeout(30)
    set_viewport(driver, WINDOW_WIDTH, WINDOW_HEIGHT)
    return driver, service


class WebKitCase(scene_test.SceneCase):
    """One MiniBrowser for the class on a display of its own; the helpers are
    the Chromium tests'."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="optica-webkit-")
        cls.display = VirtualDisplay()
        cls.server = Server(SITE, CatchingHandler)
        try:
            cls.driver, cls.service = start_webkit(cls.display.name)
        except BaseException:
            cls.server.stop()
            cls.display.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        try:
            cls.driver.quit()
        finally:
            cls.service.stop()
            cls.server.stop()
            # Whatever of WebKit's still holds the display goes with it.
            cls.display.stop()
            shutil.rmtree(cls.tmp, ignore_errors=True)

    def errors(self):
        # Now and then, as the notice appears, WebKit tells as an error at the
        # window that the page's resize observer (fit.js) met a second change
        # of the page's size in one frame; the next frame fits the page, and
        # nothing was thrown.
        return [e for e in super().errors() or []
                if e != "ResizeObserver loop completed with undelivered notifications."]

    def tearDown(self):
        self.assertEqual(self.errors(), [])

    def assert_default_scene(self):
        """The start-up scene as the desktop draws it, every line along a row
        or a column: WebKit smooths slanted lines its own way, so the probes
        beside them that Chromium and Firefox match do not hold here."""
        self.driver.execute_script(
            "window.optica.traceSegments(true); window.optica.module()._optica_paint()")
        self.assert_same_as_desktop("default")


class Start(WebKitCase):
    test_default_scene_and_title = browser_test.Scene.test_default_scene_and_title

    def test_no_uncaught_error_from_the_first_script_on(self):
        self.open_fresh(self.server.url)
        self.assertEqual(self.errors(), [])


class SamePicture(WebKitCase):
    take_steps = browser_test.SamePicture.take_steps

    def test_lines_along_rows_and_columns_match_the_desktop(self):
        # The desktop's pictures at the page's own scale; WebKit's driver sets
        # no other device pixel ratio.
        report = []
        for name, (ratio, steps) in browser_test.SamePicture.SCENES.items():
            if ratio != 1:
                continue
            with self.subTest(scene=name):
                self.open_fresh(self.server.url)
                self.driver.execute_script(
                    "window.optica.traceSegments(true); window.optica.module()._optica_paint()")
                self.take_steps(steps)
                report.append(self.assert_same_as_desktop(name))
        print("\n".join(report))


class Pointer(WebKitCase):
    setUp = browser_test.Pointer.setUp
    column_has = browser_test.Pointer.column_has
    test_a_drag_refused_by_its_constraint_changes_nothing = \
        browser_test.Pointer.test_a_drag_refused_by_its_constraint_changes_nothing

    # Each handle dragged in turn with the left button (WebKit's driver sends
    # no release of the right one), each move seen in the handle's value and
    # on a column or a row of the bench; the axis' drag goes on outside the
    # canvas, and one ends below it.
    DRAGS = [
        (2, [(300, 250), (310, 250), (330, 250)], "x 330", [((330, 60), BROWN), ((300, 60), BACKGROUND)]),
        (3, [(430, 175), (450, 175)], "x 450, distància focal 120",
         [((450, 170), BLACK), ((430, 170), BACKGROUND), ((210, 170), BLACK)]),
        (0, [(100, 160), (80, 160), (60, 160)], "x 60", [((60, 150), BLUE), ((100, 150), BACKGROUND)]),
        (1, [(60, 125), (60, 95)], "alçada 80", [((60, 100), BLUE), ((60, 85), BACKGROUND)]),
        (4, [(250, 175), (250, 400), (250, 200)], "alçada 116 sobre la vora inferior",
         [((20, 200), BLACK), ((20, 175), BACKGROUND)]),
        (4, [(250, 200), (250, 330)], "alçada menys 14 sobre la vora inferior", []),
    ]

    def test_each_handle_dragged_with_the_mouse(self):
        for i, path, value, probes in self.DRAGS:
            with self.subTest(handle=browser_test.HANDLES[i], path=path):
                self.gesture(MOUSE, path)
                self.assertEqual(self.driver.execute_script(
                    "return document.querySelectorAll('.handle')[arguments[0]]"
                    ".getAttribute('aria-valuetext')", i), value)
                for (x, y), rgb in probes:
                    self.assertEqual(self.pixel(x, y), rgb, "pixel %d,%d" % (x, y))
        self.assertEqual(self.count(20, 0, 21, 316, BLACK), 0, "the axis below the canvas")


class Keyboard(WebKitCase, browser_test.KeyboardCase):
    # The Chromium test's moves, but for the pixel just above the moved tip,
    # where the rays leave it: WebKit smooths slanted lines its own way.
    MOVES = [(i, keys, value, path, [p for p in probes if p != ((100, 112), BACKGROUND)])
             for i, keys, value, path, probes in browser_test.Keyboard.MOVES]
    test_each_handle_moved_by_keys_as_by_the_mouse = \
        browser_test.Keyboard.test_each_handle_moved_by_keys_as_by_the_mouse

    def test_tab_visits_the_menu_then_each_handle(self):
        self.press(Keys.TAB)
        self.assertEqual(self.focused(), "mnuOpcions")
        for name in browser_test.HANDLES:
            self.press(Keys.TAB)
            self.assertEqual(self.focused_label(), name)


class SceneLink(WebKitCase):
    def drag_every_handle(self):
        """The link's scene, reached by hand: each handle dragged, the grid on."""
        for path in scene_test.DRAG_EVERY_HANDLE:
            self.gesture(MOUSE, [tuple(p) for p in path])
        self.driver.find_element("id", "mnuOpcions").click()
        self.driver.find_element("id", "mnuTrama").click()

    def test_a_link_opens_its_scene_and_the_scene_copied_is_that_link(self):
        # The dragged scene, drawn on a fresh page by the drags.
        self.open_fresh(self.server.url)
        self.drag_every_handle()
        self.hover(550, 300)  # off every handle: no hint
        picture, words = self.canvas(), self.said()
        # Its link opens the same.
        link = self.server.url + "#" + scene_test.DRAGGED
        self.open_fresh(link)
        self.assertEqual(self.canvas(), picture)
        self.assertEqual(self.said(), words)
        self.assertEqual(self.notice(), ("", ""))
        # And "Copia l'enllaç" puts that link on the display's clipboard.
        self.open_fresh(self.server.url)
        self.drag_every_handle()
        self.choose("mnuCopia")
        self.assertEqual(self.wait_notice(1), "Enllaç copiat")
        clipboard = lambda: subprocess.run(
            ["xclip", "-selection", "clipboard", "-o"], capture_output=True, text=True,
            env=dict(os.environ, DISPLAY=self.display.name), timeout=30).stdout
        WebDriverWait(self.driver, 10).until(lambda d: clipboard() == link)


class BadLinks(WebKitCase):
    test_each_opens_the_start_up_scene_and_says_why = \
        scene_test.BadLinks.test_each_opens_the_start_up_scene_and_says_why


class Tools(WebKitCase, lesson_test.LessonCase):
    test_the_menu_by_mouse_and_keys_the_strip_shown_and_hidden = \
        lesson_test.Tools.test_the_menu_by_mouse_and_keys_the_strip_shown_and_hidden


class Exercise(WebKitCase, lesson_test.LessonCase):
    def test_a_marker_by_mouse_then_comprova_and_the_worksheet(self):
        lesson_test.Prediction.setUp(self)
        lesson_test.Prediction.test_a_marker_by_mouse_then_comprova_and_the_worksheet(self)

    def test_an_exercise_link_opened_the_lens_fixed_the_marker_checked_by_enter(self):
        self.open_fresh(self.server.url + lesson_test.Exercise.LINK)
        self.assertEqual(self.marks(), ["true", "false", "false", "true"])
        self.assertEqual(self.count(*lesson_test.IMAGE, RED), 0, "the image hidden")
        self.driver.execute_script("document.querySelectorAll('.handle')[2].focus()")
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.handles()[2][2:], ["x 300, fixat", True])
        self.gesture(MOUSE, [(420, 230), (421, 231)])
        self.assertGreater(self.marker_pixels(414, 224, 427, 237), 5)
        self.driver.execute_script("document.querySelectorAll('.handle')[5].focus()")
        self.press(Keys.ENTER)
        self.assertEqual(self.wait_notice(1), "La predicció és a 3,2 cm de la imatge: real i "
                         "invertida, com has previst.")
        self.assertGreater(self.count(*lesson_test.IMAGE, RED), 20, "the image shown")


if __name__ == "__main__":
    in_private_session()
    main()
