"""What a blind student hears in the browser: the site in a real Chromium
window, its accessibility on, on a private Xvfb with Debian's Orca screen
reader listening; keys come from xdotool, as from a keyboard, and the
sliders' actions and values through the accessibility bus (pyatspi), as other
assistive technologies adjust them. Orca's debug log, which holds every
sentence it speaks, is the oracle.

    OPTICA_SITE=build/web/site /usr/bin/python3 tests/web/orca_test.py

Run with Debian's Python (/usr/bin/python3), which has python3-selenium and
python3-pyatspi; it starts its own session bus. On a failure, Orca's log is
kept as orca-browser.log in the current folder.
"""

import os
import shutil
import sys
import tempfile
import time
import unittest

import pyatspi
from selenium.webdriver.support.ui import WebDriverWait

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from browser import PATIENCE, SITE, Server, start_browser  # noqa: E402
from screen_reader import (ListenedCase, Orca, VirtualDisplay, accessibility_bus,  # noqa: E402
                           in_private_session)

# Scene after the object's step from x 100 to x 101.
STEPPED = ("Objecte entre una i dues distàncies focals: ara la imatge és real, invertida i més "
           "gran.")


class Chromium(ListenedCase):
    log_name = "orca-browser.log"

    @classmethod
    def setUpClass(cls):
        # Each part is ended by its cleanup, which runs too when a later part
        # cannot start: the test then fails at once, saying why.
        cls.tmp = tempfile.mkdtemp(prefix="optica-orca-web-")
        cls.addClassCleanup(shutil.rmtree, cls.tmp, ignore_errors=True)
        cls.display = VirtualDisplay()
        cls.addClassCleanup(cls.display.stop)
        # Chromium, started by its driver, takes this process' environment.
        os.environ["DISPLAY"] = cls.display.name
        os.environ.pop("WAYLAND_DISPLAY", None)
        cls.env = dict(os.environ)
        accessibility_bus(cls.env)
        cls.orca = Orca(cls.env)
        cls.addClassCleanup(cls.stop_orca)
        cls.server = Server(SITE)
        cls.addClassCleanup(cls.server.stop)
        # A real window, since a headless one has no accessibility bus, with
        # the renderer's accessibility on from the start, as a screen reader
        # turns it on; no offer to translate the Catalan page in the way.
        cls.driver = start_browser(
            os.path.join(cls.tmp, "profile"), 800, 600,
            flags=("--force-renderer-accessibility", "--disable-features=Translate",
                   "--window-position=0,0"))
        cls.addClassCleanup(cls.driver.quit)
        cls.driver.get(cls.server.url)
        cls.driver.set_script_timeout(PATIENCE)
        cls.driver.execute_async_script(
            "const done = arguments[0];"
            "(function wait() {"
            "  if (document.documentElement.dataset.ready === '1') done();"
            "  else setTimeout(wait, 50);"
            "})();")
        cls.window = cls.xdotool("search", "--sync", "--onlyvisible", "--name",
                                 "Òptica geomètrica").split()[0]

    def test_a_slider_its_value_and_the_change(self):
        # The keyboard in the page, on the menu button, the last stop before
        # the handles.
        mark = self.orca.mark()
        self.xdotool("windowfocus", "--sync", self.window)
        self.driver.execute_script("document.getElementById('mnuOpcions').focus()")
        self.orca.wait_to_say("Opcions", mark)

        # Tab: the first handle's name, role and value in words.
        self.key("Tab", "Objecte horizontal slider x 100")
        # An arrow: the new value; once the key is let go, the new scene.
        said = self.key("Right", STEPPED)
        self.assertIn("x 101", said)
        self.assertLess(said.index("x 101"), len(said) - 1, "the value, then the scene")

    def slider(self, name):
        """The handle's slider as Chromium hands it to assistive technologies
        on the accessibility bus."""
        end = time.monotonic() + PATIENCE
        while True:
            for app in pyatspi.Registry.getDesktop(0):
                found = app and pyatspi.findDescendant(
                    app, lambda a: a.getRole() == pyatspi.ROLE_SLIDER and a.name == name)
                if found:
                    return found
            self.assertLess(time.monotonic(), end, "no slider %r on the bus" % name)
            time.sleep(0.2)

    def value_text(self, i, text):
        """Waits for handle i's value in words to be `text`."""
        WebDriverWait(self.driver, PATIENCE).until(lambda d: d.execute_script(
            "return document.querySelectorAll('.handle')[arguments[0]]"
            ".getAttribute('aria-valuetext')", i) == text)

    def bus_value(self, slider, wanted):
        """Waits for the slider's value on the accessibility bus to be `wanted`."""
        WebDriverWait(self.driver, PATIENCE).until(
            lambda d: slider.queryValue().currentValue == wanted,
            "the bus's value is not %r" % wanted)

    def test_the_sliders_adjusted_through_the_accessibility_bus(self):
        # As a screen reader adjusts a slider without keys (swipes on a touch
        # screen, a switch, a voice): its increment and decrement actions and
        # its value set, through the same drag rules as a key. The object
        # stands at x 101 after the test above.
        axis = self.slider("Eix òptic")
        actions = axis.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        self.assertIn("decrement", names)
        actions.doAction(names.index("increment"))
        self.value_text(4, "alçada 142 sobre la vora inferior")
        # The bus learns the new value after the page has it, later still on
        # a loaded machine.
        self.bus_value(axis, 142)

        objecte = self.slider("Objecte")
        value = objecte.queryValue()
        self.assertEqual((value.minimumValue, value.maximumValue), (-1e9, 298))
        mark = self.orca.mark()
        actions = objecte.queryAction()
        actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("decrement"))
        self.value_text(0, "x 100")
        self.orca.wait_to_say("de la mateixa mida", mark)
        # Beyond the lens' left, held at the drag rule's bound.
        mark = self.orca.mark()
        value.currentValue = 1000
        self.value_text(0, "x 298")
        self.orca.wait_to_say("ara la imatge és virtual", mark)

    def test_the_whole_scene_on_a_key(self):
        # L on the focused handle (still the object, at x 298 after the test
        # above): the whole description, heard in full; after a step, the new
        # one. (Orca does not say the very same live text twice in a row.)
        for place, key in (("a 2 píxels", None), ("a 3 píxels", "Left")):
            if key:
                self.key(key, "x 297")
            said = " ".join(self.key("l", "feixos de llum activats."))
            self.assertIn("Objecte %s a l'esquerra de la lent" % place, said)
            self.assertIn("Distància focal de 100 píxels", said)

    def test_tools_heard_the_strip_and_the_prediction_checked(self):
        # Last, on the object's slider still: "Mesures" by Alt+I and its
        # letter, heard with the strip's numbers; then a prediction, the marker
        # reached by Tab after the five handles, moved by an arrow and checked
        # by Enter, the verdict heard.
        self.key("alt+i", "Mesures")
        said = " ".join(self.key("m", "Mesures activades"))
        self.assertIn("centímetres", said)
        self.key("alt+i", "Mesures")
        self.key("p", "Predicció")
        for name in ("Punta de l'objecte", "Lent", "Focus", "Eix òptic"):
            self.key("Tab", name)
        self.key("Tab", "Marca de la predicció")
        self.key("Right", "de la lent")
        self.key("Return", "La predicció és a")

    def test_told_after_each_step_however_long_the_rest(self):
        # As a student steps: a key at once, or after resting on the handle
        # (listening, then thinking), plain or with Shift's long step; each
        # time the new value, then the page's short sentence of the change.
        # The object's handle has the focus, at x 297 after the test above.
        self.driver.execute_script(
            "window.opticaWritten = 0;"
            "new MutationObserver(() => window.opticaWritten++).observe("
            "  document.getElementById('sceneChange'), {childList: true, characterData: true,"
            "  subtree: true});")
        x = 297
        for rest, key, step in STEPS:
            with self.subTest(rest=rest, key=key):
                time.sleep(rest)  # the student's rest, not a wait for the page
                x += step
                written = self.driver.execute_script("return window.opticaWritten")
                mark = self.orca.mark()
                self.xdotool("key", key)
                self.value_text(0, "x %d" % x)
                sentence = WebDriverWait(self.driver, PATIENCE).until(lambda d: d.execute_script(
                    "return window.opticaWritten > arguments[0] &&"
                    "  document.getElementById('sceneChange').textContent", written))
                said = self.orca.wait_to_say(sentence, mark)
                self.assertIn("x %d" % x, said)


# The steps of a student on a handle: (seconds of rest on it before the key,
# the key, the step in pixels).
STEPS = [(rest, key, step) for rest in (0, 6) for key, step in (("Left", -1),
                                                                ("shift+Left", -10))] * 2

if __name__ == "__main__":
    in_private_session()
    # Each case goes on from where the one before left the bench: after a
    # failure the rest would each wait out their ceiling, past the test's time
    # limit, and the first failure's report would be lost with them.
    unittest.main(verbosity=2, failfast=True)
