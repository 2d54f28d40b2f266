"""What a blind student hears: optica on a private Xvfb with Debian's Orca
screen reader listening, driven by xdotool as a student drives it (the mouse,
the menu by its access keys, Tab and the arrows). Orca's debug log, which
holds every sentence it speaks, is the oracle.

    /usr/bin/python3 tests/e2e/orca_test.py build/test/src/app/optica

Run with Debian's Python (/usr/bin/python3); it starts its own session bus.
On a failure, Orca's log is kept as orca-desktop.log in the current folder.
"""

import os
import re
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from screen_reader import (ListenedCase, Orca, VirtualDisplay, accessibility_bus,  # noqa: E402
                           in_private_session)

OPTICA = ""  # the program, from the command line

# The scene at start, and what changed when the object is dragged from x 100
# to x 60.
AT_START = "Objecte a 200 píxels a l'esquerra de la lent, just a dues distàncies focals"
DRAGGED = ("Objecte a més de dues distàncies focals: ara la imatge és real, invertida i més "
           "petita.")
# Only the whole description holds it: after a change, nothing of it is said.
WHOLE = "Distància focal de"


class Desktop(ListenedCase):
    log_name = "orca-desktop.log"

    @classmethod
    def setUpClass(cls):
        # Each part is ended by its cleanup, which runs too when a later part
        # cannot start: the test then fails at once, saying why.
        cls.display = VirtualDisplay()
        cls.addClassCleanup(cls.display.stop)
        cls.env = dict(os.environ, DISPLAY=cls.display.name, QT_QPA_PLATFORM="xcb")
        cls.env.pop("WAYLAND_DISPLAY", None)
        accessibility_bus(cls.env)
        # Orca first, as on a student's desktop: the program finds the screen
        # reader running and turns its accessibility on by itself.
        cls.orca = Orca(cls.env)
        cls.addClassCleanup(cls.stop_orca)
        cls.optica = subprocess.Popen([OPTICA], env=cls.env, stdin=subprocess.DEVNULL,
                                      start_new_session=True)
        cls.addClassCleanup(cls.stop_optica)
        cls.window = cls.xdotool("search", "--sync", "--onlyvisible", "--name",
                                 "Lent convergent").split()[0]

    @classmethod
    def stop_optica(cls):
        cls.optica.terminate()
        try:
            cls.optica.wait(30)
        except subprocess.TimeoutExpired:
            cls.optica.kill()
            cls.optica.wait(10)

    def client_origin(self):
        """The bench's top-left corner on the screen: under the menu bar, whose
        height is the window's less the client area's 316 pixels."""
        shell = dict(line.split("=", 1) for line in
                     self.xdotool("getwindowgeometry", "--shell", self.window).split())
        return int(shell["X"]), int(shell["Y"]) + int(shell["HEIGHT"]) - 316

    def window_height(self):
        shell = dict(line.split("=", 1) for line in
                     self.xdotool("getwindowgeometry", "--shell", self.window).split())
        return int(shell["HEIGHT"])

    def wait_for_height(self, height, timeout=30):
        self.wait_for_window(lambda h: h == height, "%d" % height, timeout)

    def wait_for_window(self, wanted, what, timeout=30):
        """Waits for the window's height to be as `wanted` says."""
        end = time.monotonic() + timeout
        while not wanted(self.window_height()):
            if time.monotonic() > end:
                raise AssertionError("the window is %d pixels high, not %s"
                                     % (self.window_height(), what))
            time.sleep(0.1)

    def open_menu(self, letter="o", first="Trama"):
        """Opens the menu of the access key, once Orca names its first item."""
        # Orca names an item as its focus moves there. A menu opened before it
        # has followed the focus back from the last one (at once after it
        # closed, or later on a loaded machine) finds it still on that item,
        # and it skips the move back as stale: no move, nothing said.
        self.orca.wait_for_focus_off("menu item")
        for attempt in range(3):
            mark = self.orca.mark()
            self.xdotool("windowfocus", "--sync", self.window)
            self.xdotool("keydown", "alt", "keydown", letter)
            try:
                # The item itself: the bench's description names the grid too.
                self.orca.wait_for(lambda said: any(s.startswith(first) for s in said), 10,
                                   "the menu's item " + first, mark)
                return
            except AssertionError:
                if attempt == 2:
                    raise
            finally:
                self.xdotool("keyup", letter, "keyup", "alt")

    def grid_by_the_menu(self):
        for attempt in range(3):
            self.open_menu()
            mark = self.orca.mark()
            try:
                return self.key("t", "Trama activada.", timeout=10)
            except AssertionError:
                said = self.orca.spoken()[mark:]
                if attempt == 2 or any(s.startswith("Trama") for s in said):
                    raise
        raise AssertionError("unreachable")

    def test_what_a_student_hears(self):
        # The window opens with the bench focused: a picture, named, and the
        # scene in words.
        self.xdotool("windowfocus", "--sync", self.window)
        # (Orca 43 says the scene as a sentence of its own, later ones join it
        # to the name and role.)
        said = self.orca.wait_to_say(AT_START, 0)
        self.assertIn("Banc òptic image", " ".join(said))

        # A real drag of the object from x 100 to x 60: nothing while it goes
        # on, the new scene once it ends.
        x, y = self.client_origin()
        mark = self.orca.mark()
        self.xdotool("mousemove", "--sync", str(x + 100), str(y + 160), "mousedown", "1",
                     "mousemove", "--sync", str(x + 80), str(y + 160),
                     "mousemove", "--sync", str(x + 60), str(y + 160))
        time.sleep(1)
        self.assertFalse([s for s in self.orca.spoken()[mark:] if "Objecte a" in s],
                         "the words wait for the drag's end")
        self.xdotool("mouseup", "1")
        said = self.orca.wait_to_say(DRAGGED, mark)
        self.assertFalse([s for s in said if WHOLE in s], "one short sentence, not the whole")

        # The grid by the menu's access keys: the menu item, then the change.
        # Without a window manager, a key let go while the menu takes the
        # keyboard can close it again, so O is let go only once Orca names
        # the menu's first item, and the menu is opened again if T found it
        # closed. T in an open menu that says nothing is a fault: the grid
        # would be on, and the next attempt would hear it switched off.
        said = self.grid_by_the_menu()
        # Orca 48 presents the bench again as the focus comes back to it from
        # the menu (its name, role and the scene, as for any focus); past that,
        # the change is one short sentence.
        self.assertFalse([s for s in said if WHOLE in s and not s.startswith("Banc òptic image")],
                         "one short sentence, not the whole")

        # Tab from the bench to its first handle: name, role and value; an
        # arrow: the new value, then the new scene once the key is let go.
        self.key("Tab", "Objecte slider 60")
        said = self.key("Right", "Imatge a 172 píxels de la lent")
        self.assertIn("61", [s.strip(" .") for s in said[:-1]], said)
        self.assertFalse([s for s in said if WHOLE in s], "one short sentence, not the whole")
        self.key("End", "298")  # 2 pixels left of the lens

        # Shift+Tab back to the bench as a whole, which says the scene again;
        # once more, round to the last handle, the axis, whose value is its
        # height above the lower edge and rises as it goes up.
        self.key("shift+Tab", "Banc òptic image")
        self.key("shift+Tab", "Eix òptic slider 141")
        self.key("Up", "142")
        self.key("Page_Up", "192")

        # (The bench's corner from the window's height, before the strip adds to it.)
        x, y = self.client_origin()
        height = self.window_height()
        # The lesson's tools by their menu's access keys. Mesures reads the
        # strip out once it shows: the object is now 2 pixels, 0,1 cm, left of
        # the lens, and the equation's numbers come with it.
        self.open_menu("i", "Mesures")
        said = self.key("m", "s igual a menys 0,1 centímetres")
        self.assertTrue([s for s in said if "f prima igual a 4,0 centímetres" in s
                         and "1 entre s prima menys 1 entre s" in s], said)
        # The window grows by the strip before the menu opens again.
        self.wait_for_height(height + 60)
        # Predicció, a marker put by the mouse, and Comprova's verdict. The
        # window grows by the verdict's line under the bench with Predicció.
        self.open_menu("i", "Mesures")
        self.key("p", "Predicció activada")
        self.wait_for_window(lambda h: h > height + 60, "taller than with the strip alone")
        self.xdotool("mousemove", "--sync", str(x + 480), str(y + 290), "click", "1")
        self.open_menu("i", "Mesures")
        mark = self.orca.mark()
        self.key("c", "La predicció és a ")
        # Said once, though the line under the bench writes it too.
        self.orca.wait_for_focus_off("menu item")
        said = self.orca.spoken()[mark:]
        self.assertEqual(len([s for s in said if "La predicció és a " in s]), 1, said)

    def test_whatever_the_rest_each_step_is_told(self):
        # As a student steps: a key at once, or after resting on the handle
        # (listening, then thinking), plain or with Shift's long step; each
        # time the new value, then one short sentence of the change. Back to
        # the object's handle first, from the axis where the test above ends,
        # the object standing at x 298, and the prediction off (while one
        # waits, nothing is told of the image).
        height = self.window_height()
        self.open_menu("i", "Mesures")
        self.key("p", "Predicció desactivada")
        self.wait_for_window(lambda h: h < height, "shorter without the verdict's line")
        # Orca says where the focus went back to after the menu's close, and
        # that sentence must not pass for the first step's below.
        self.orca.wait_for_focus_off("menu item")
        # Round the bench and its five handles from wherever the focus is:
        # on the bench as a whole, or on a handle.
        for _ in range(6):
            said = self.key("shift+Tab", "slider")
            if any(s.startswith("Objecte slider") for s in said):
                break
        self.assertIn("Objecte slider 298", " ".join(said))
        x = 298
        for rest, key, step in STEPS:
            with self.subTest(rest=rest, key=key):
                time.sleep(rest)  # the student's rest, not a wait for the program
                x += step
                mark = self.orca.mark()
                self.xdotool("key", key)
                said = self.orca.wait_for(lambda s: str(x) in [t.strip(" .") for t in s] and any(
                    SHORT.search(t) for t in s[[t.strip(" .") for t in s].index(str(x)):]),
                    what="%d, then the change" % x, since=mark)
                self.assertFalse([s for s in said if WHOLE in s], "one short sentence, not the whole")


# The steps of a student on a handle: (seconds of rest on it before the key,
# the key, the step in pixels).
STEPS = [(rest, key, step) for rest in (0, 6) for key, step in (("Left", -1),
                                                                ("shift+Left", -10))] * 2
# A short sentence of a change of the object's place (Orca 43 names the role
# of the notice that says it first).
SHORT = re.compile(r"(?:^|\s)(?:Imatge|Objecte|Ara) .*\.$")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: orca_test.py OPTICA_BINARY")
    in_private_session()
    OPTICA = sys.argv.pop(1)
    # Each case goes on from where the one before left the bench: after a
    # failure the rest would each wait out their ceiling, past the test's time
    # limit, and the first failure's report would be lost with them.
    unittest.main(verbosity=2, failfast=True)
