"""What a screen reader reads of the real window: optica on a private Xvfb,
read through AT-SPI (the accessibility bus of Orca on Linux), before and after
a real drag with xdotool and a menu toggle by its access keys. The bench must
carry the whole scene in words as its description, with no change event, and
announce what changed in one short sentence.

    dbus-run-session -- /usr/bin/python3 tests/e2e/atspi_test.py build/test/src/app/optica

Run with Debian's Python (/usr/bin/python3), which has python3-pyatspi, inside
a session bus of its own.
"""

import os
import subprocess
import sys
import time
import unittest

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from screen_reader import VirtualDisplay  # noqa: E402

OPTICA = sys.argv.pop(1) if len(sys.argv) > 1 else ""

# What changed when the object is dragged from x 100 to x 60.
DRAG_SENTENCE = ("Objecte a més de dues distàncies focals: ara la imatge és real, invertida i "
                 "més petita.")


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, check=True, capture_output=True,
                          text=True, timeout=30).stdout


class Window(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = VirtualDisplay()
        cls.env = dict(os.environ, DISPLAY=cls.display.name, QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        cls.env.pop("WAYLAND_DISPLAY", None)
        # Listening before optica starts: it learns of the listener as it
        # joins the bus, as it would of a screen reader already running.
        cls.events = []
        pyatspi.Registry.registerEventListener(
            lambda e: cls.events.append(e.source.name),
            "object:property-change:accessible-description")
        # What changed, in one short sentence: an announcement (Qt 6.8 and
        # later), or the name of a notification the bench shows (before).
        cls.announced = []
        pyatspi.Registry.registerEventListener(
            lambda e: cls.announced.append(str(e.any_data)), "object:announcement")
        cls.optica = subprocess.Popen([OPTICA], env=cls.env)
        cls.window = xdotool(cls.env, "search", "--sync", "--onlyvisible", "--name",
                             "Lent convergent").split()[0]

    @classmethod
    def tearDownClass(cls):
        cls.optica.terminate()
        cls.optica.wait(10)
        cls.display.stop()

    def pump(self, seconds):
        """Lets AT-SPI's events arrive for a while."""
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def find(self, what, wanted, seconds=20, must=True):
        """The first accessible of optica's application for which `wanted`
        holds, within `seconds`; when there is none, a failure, or None."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is None or app.name != "optica":
                    continue
                found = pyatspi.findDescendant(app, wanted)
                if found is not None:
                    return found
            self.pump(0.2)
        if must:
            self.fail("no %s in an application 'optica'" % what)
        return None

    def bench(self):
        """The bench as the accessibility bus shows it, found by its name."""
        return self.find("accessible named 'Banc òptic'", lambda a: a.name == "Banc òptic")

    def wait_for_sentence(self, sentence):
        """Waits up to 10 seconds for the sentence to be announced or shown as
        a notification of the bench's; whether it was."""
        def notified():
            return self.find("notification", lambda a: a.getRole() == pyatspi.ROLE_NOTIFICATION
                             and a.name == sentence, seconds=0.2, must=False)
        end = time.monotonic() + 10
        while time.monotonic() < end:
            if sentence in self.announced or notified() is not None:
                return True
            self.pump(0.1)
        return False

    def wait_for_description(self, bench, part):
        end = time.monotonic() + 10
        while time.monotonic() < end and part not in bench.description:
            self.pump(0.1)
        return bench.description

    def test_the_scene_in_words_before_and_after_a_drag_and_a_toggle(self):
        bench = self.bench()
        before = self.wait_for_description(bench, "Objecte")
        self.assertIn("Objecte a 200 píxels a l'esquerra de la lent, just a dues distàncies "
                      "focals", before)
        self.assertIn("Imatge real, invertida i de la mateixa mida (augment menys 1)", before)

        # A real drag of the object from x 100 to x 60, at the bench's place
        # on the screen as the accessibility bus gives it.
        box = bench.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertEqual((box.width, box.height), (563, 316))
        self.pump(1)
        self.events.clear()
        x, y = box.x, box.y
        xdotool(self.env, "mousemove", "--sync", str(x + 100), str(y + 160), "mousedown", "1",
                "mousemove", "--sync", str(x + 80), str(y + 160),
                "mousemove", "--sync", str(x + 60), str(y + 160))
        self.pump(0.5)
        self.assertEqual(bench.description, before, "the words wait for the drag's end")
        xdotool(self.env, "mouseup", "1")
        after = self.wait_for_description(bench, "a més de dues distàncies focals")
        self.assertIn("Objecte a 240 píxels a l'esquerra de la lent, a més de dues distàncies "
                      "focals", after)
        self.assertIn("Imatge real, invertida i més petita (augment menys 0,71)", after)
        self.assertTrue(self.wait_for_sentence(DRAG_SENTENCE), self.announced)
        # The whole description is there to be read, not pushed again: with
        # the focus on the bench a screen reader would say all of it.
        self.assertEqual(self.events, [], "no description-change event")

        # The grid by the menu's access keys: its words change too.
        self.events.clear()
        # Without a window manager the window may miss the first key while it
        # takes the focus: Alt+O again until the menu shows its items.
        for attempt in range(5):
            xdotool(self.env, "windowfocus", "--sync", self.window)
            xdotool(self.env, "key", "alt+o")
            if self.find("menu item 'Trama' on screen",
                         lambda a: a.name.replace("&", "") == "Trama"
                         and a.getState().contains(pyatspi.STATE_SHOWING),
                         seconds=4, must=attempt == 4):
                break
        xdotool(self.env, "key", "t")
        toggled = self.wait_for_description(bench, "Trama activada")
        self.assertTrue(toggled.endswith("Trama activada; feixos de llum activats."), toggled)
        self.assertTrue(self.wait_for_sentence("Trama activada."), self.announced)
        self.assertEqual(self.events, [], "no description-change event")


if __name__ == "__main__":
    if not OPTICA:
        sys.exit("usage: atspi_test.py OPTICA_BINARY")
    unittest.main(verbosity=2)
