"""The lesson's tools on the page in headless Chromium: the "Eines" menu, the
strip of measurements, the prediction's marker and "Comprova", and an
exercise opened from a link, by mouse, finger, keys and a screen reader's
set value.

Run with Debian's Python (/usr/bin/python3), which has python3-selenium.
"""

import os
import re
import struct
import tempfile

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.keys import Keys

from browser import BLACK, BROWN, GREEN, RED, SOURCE, main
from scene_test import SceneCase

MOUSE = interaction.POINTER_MOUSE
TOUCH = interaction.POINTER_TOUCH
TOOLS = ["mnuMesures", "mnuTercerRaig", "mnuPunts2F", "mnuPrediccio"]
# The start-up scene's image, the arrow at x 500 from the axis down to its tip.
IMAGE = (496, 180, 505, 226)

LINK_JS = """
const m = window.optica.module(), answer = {};
m.view[arguments[0]] = (b) => { answer.text = b === null ? null : new TextDecoder().decode(b); };
try { m[arguments[1]](); } finally { delete m.view[arguments[0]]; }
return answer.text;
"""


class LessonCase(SceneCase):
    def marks(self):
        return self.driver.execute_script(
            "return arguments[0].map(i => document.getElementById(i).getAttribute('aria-checked'))",
            TOOLS)

    def link(self):
        return self.driver.execute_script(LINK_JS, "link", "_optica_link")

    def svg(self):
        return self.driver.execute_script(LINK_JS, "svg", "_optica_picture_svg")

    def marker_pixels(self, x0, y0, x1, y1):
        """Pixels of the marker's purple in the client rectangle, as it is
        drawn or as a browser smooths its slanted strokes against the paper:
        red and blue alike, well above green."""
        return self.driver.execute_script("""
            const c = document.getElementById('bench'), r = window.optica.ratio();
            const X = Math.floor(arguments[0] * r), Y = Math.floor(arguments[1] * r);
            const d = c.getContext('2d').getImageData(X, Y, Math.ceil(arguments[2] * r) - X,
                                                      Math.ceil(arguments[3] * r) - Y).data;
            let n = 0;
            for (let i = 0; i < d.length; i += 4)
              if (d[i] - d[i + 1] > 50 && d[i + 2] - d[i + 1] > 50 && Math.abs(d[i] - d[i + 2]) < 30) n++;
            return n;""", x0, y0, x1, y1)

    def canvas_height(self):
        return self.driver.execute_script(
            "const c = document.getElementById('bench'); return c.height / window.optica.ratio()")

    def handles(self):
        """Each handle's slider as a screen reader has it: shown, name, value
        in words, read-only."""
        return self.driver.execute_script(
            "return [...document.querySelectorAll('.handle')].map(h => [!h.hidden,"
            " h.getAttribute('aria-label'), h.getAttribute('aria-valuetext'),"
            " h.getAttribute('aria-readonly') === 'true'])")

    def comprova_shown(self):
        return not self.driver.execute_script("return document.getElementById('mnuComprova').hidden")


class Tools(LessonCase):
    def test_the_menu_by_mouse_and_keys_the_strip_shown_and_hidden(self):
        self.open_fresh(self.server.url)
        start = self.canvas()
        self.assertEqual(self.marks(), ["false"] * 4)
        # By mouse: the strip below the bench, the canvas taller by it.
        self.driver.find_element("id", "mnuEines").click()
        self.assertTrue(self.driver.find_element("id", "menuEines").is_displayed())
        self.assertFalse(self.driver.find_element("id", "mnuComprova").is_displayed())
        self.driver.find_element("id", "mnuMesures").click()
        self.assertEqual(self.marks(), ["true", "false", "false", "false"])
        self.assertEqual(self.canvas_height(), 376)
        self.assertGreater(self.count(0, 320, 563, 376, BLACK), 300)
        strip = self.driver.find_element("id", "strip").get_attribute("textContent")
        self.assertIn("s igual a menys 8,0 centímetres", strip)
        self.assertIn("beta igual a menys 1,00", strip)
        # By keys: Alt+I and each item's letter.
        self.press((Keys.ALT, "i"), "t", (Keys.ALT, "i"), "f")
        self.assertEqual(self.marks(), ["true", "true", "true", "false"])
        self.assertGreater(self.count(95, 180, 115, 195, BLACK), 3, "2F below the axis")
        self.assertIn("eines=mesures,raig3,2f", self.link())
        self.press((Keys.ALT, "i"), "m", (Keys.ALT, "i"), "t", (Keys.ALT, "i"), "f")
        self.assertEqual(self.marks(), ["false"] * 4)
        # Every tool off again: the bench exactly as at start, the strip's text gone.
        self.assertEqual(self.canvas_height(), 316)
        self.assertEqual(self.canvas(), start)
        self.assertEqual(self.driver.find_element("id", "strip").get_attribute("textContent"), "")
        # "Comprova" only while "Predicció" is on: the last item then, by the arrows.
        self.press((Keys.ALT, "i"), "p", (Keys.ALT, "i"), Keys.ARROW_UP)
        self.assertEqual(self.focused(), "mnuComprova")
        self.press(Keys.ESCAPE)
        self.assertEqual(self.errors(), [])

    def test_a_link_with_the_tools_opens_them_and_the_saved_pictures_hold_the_strip(self):
        self.open_fresh(self.server.url + "#v=2&objecte=100&alcada=50&lent=300&focal=100&eix=175"
                        "&trama=0&feixos=1&eines=mesures")
        self.assertEqual(self.marks(), ["true", "false", "false", "false"])
        self.assertEqual(self.canvas_height(), 376)
        svg = self.svg()
        self.assertIn('height="376"', svg)
        self.assertIn("s′ = 8,0 cm", svg)
        # The PNG, of the taller area too.
        folder = tempfile.mkdtemp(dir=self.tmp)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": folder})
        self.choose("mnuDesa")
        self.wait_notice(1)
        with open(os.path.join(folder, "optica-escena.png"), "rb") as f:
            png = f.read()
        self.assertEqual(struct.unpack(">II", png[16:24]), (563 * 4, 376 * 4))


    def test_the_strip_covers_what_the_bench_draws_past_its_edge(self):
        # A low axis: the lens and the rays run on below the bench, where the
        # window's edge cut them off before; the strip's rows cover them.
        self.open_fresh(self.server.url + "#v=2&objecte=100&alcada=50&lent=300&focal=100&eix=290"
                        "&trama=0&feixos=1&eines=mesures,raig3")
        self.assertGreater(self.count(299, 250, 302, 316, BROWN), 30, "the lens above the edge")
        self.assertGreater(self.count(0, 250, 563, 316, GREEN), 100, "the rays above the edge")
        for colour in (BROWN, GREEN):
            self.assertEqual(self.count(0, 317, 563, 376, colour), 0)
        self.assertGreater(self.count(0, 320, 563, 376, BLACK), 300, "the numbers")


class Prediction(LessonCase):
    def setUp(self):
        self.open_fresh(self.server.url)
        self.press((Keys.ALT, "i"), "p")

    def test_a_marker_by_mouse_then_comprova_and_the_worksheet(self):
        self.assertEqual(self.count(*IMAGE, RED), 0, "the image hidden")
        self.gesture(MOUSE, [(420, 230), (421, 231)])
        self.assertGreater(self.marker_pixels(414, 224, 427, 237), 5)
        # A worksheet: the bench without the image and without the marker.
        sheet = self.svg()
        self.assertNotIn("#a000a0", sheet)
        self.assertNotIn("#800000", sheet)
        self.press((Keys.ALT, "i"), "c")
        self.assertEqual(self.wait_notice(1), "La predicció és a 79 píxels de la imatge: real i "
                         "invertida, com has previst.")
        self.assertGreater(self.count(*IMAGE, RED), 20, "the image shown")
        self.assertGreater(self.marker_pixels(414, 224, 427, 237), 5, "with the marker")
        checked = self.svg()
        self.assertIn("#a000a0", checked)
        self.assertIn("#800000", checked)
        # A change of the bench starts a new prediction; the marker stays.
        self.gesture(MOUSE, [(100, 175), (90, 175)])
        self.assertEqual(self.count(*IMAGE, RED), 0)
        self.assertGreater(self.marker_pixels(414, 224, 427, 237), 5)
        self.assertIn("prediccio=1&marca=421,231", self.link())
        self.assertEqual(self.errors(), [])

    def test_a_marker_by_finger_then_by_keys_and_enter(self):
        self.gesture(TOUCH, [(450, 280)])
        self.assertGreater(self.marker_pixels(444, 274, 457, 287), 5)
        marker = self.handles()[5]
        self.assertEqual(marker, [True, "Marca de la predicció",
                                  "150 píxels a la dreta de la lent i 105 píxels per sota de l'eix",
                                  True])
        # Tab reaches it after the axis; the arrows move it either way.
        self.driver.execute_script("document.querySelectorAll('.handle')[4].focus()")
        self.press(Keys.TAB, Keys.ARROW_LEFT, (Keys.SHIFT, Keys.ARROW_UP))
        self.assertEqual(self.handles()[5][2],
                         "149 píxels a la dreta de la lent i 95 píxels per sota de l'eix")
        self.assertGreater(self.marker_pixels(443, 264, 456, 277), 5)
        self.press(Keys.ENTER)
        self.assertTrue(self.wait_notice(1).startswith("La predicció és a "))
        self.assertGreater(self.count(*IMAGE, RED), 20)
        # Off, the marker is no handle, and nothing of it is drawn.
        self.press((Keys.ALT, "i"), "p")
        self.assertFalse(self.handles()[5][0])
        self.assertEqual(self.marker_pixels(443, 264, 456, 277), 0)
        self.assertEqual(self.errors(), [])


class Exercise(LessonCase):
    LINK = ("#v=2&objecte=100&alcada=50&lent=300&focal=100&eix=175&trama=0&feixos=1"
            "&eines=mesures&prediccio=1&fixat=lent,focal")

    def test_fixed_handles_move_by_no_input_and_the_others_do(self):
        self.open_fresh(self.server.url + self.LINK)
        self.assertEqual(self.marks(), ["true", "false", "false", "true"])
        self.assertTrue(self.comprova_shown())
        self.assertEqual(self.count(*IMAGE, RED), 0, "the image hidden")
        self.assertEqual([h[2:] for h in self.handles()[:5]], [
            ["x 100", False], ["alçada 50", False], ["x 300, fixat", True],
            ["x 400, distància focal 100, fixat", True],
            ["alçada 141 sobre la vora inferior", False]])
        before = self.link()
        self.assertEqual("#" + before, self.LINK)
        # No hover cursor nor hint over a fixed handle; the object's as ever.
        self.hover(300, 240)
        self.assertEqual(self.driver.execute_script(
            "return document.getElementById('bench').style.cursor || 'default'"), "default")
        self.assertEqual(self.count(310, 250, 500, 266, RED), 0)
        # Mouse, finger, keys and a screen reader's set value: the lens stays
        # (a press on it is one away from every handle: it puts the marker).
        self.gesture(MOUSE, [(300, 240), (340, 240)])
        self.gesture(TOUCH, [(300, 240), (340, 240)])
        self.driver.execute_script("document.querySelectorAll('.handle')[2].focus()")
        self.press(Keys.ARROW_RIGHT, (Keys.SHIFT, Keys.ARROW_RIGHT))
        self.driver.execute_script(
            "const h = document.querySelectorAll('.handle')[2]; h.value = '320';"
            "h.dispatchEvent(new Event('input', {bubbles: true}))")
        self.assertEqual(self.link(), before.replace("&fixat", "&marca=340,240&fixat"))
        self.assertEqual(self.handles()[2][2], "x 300, fixat")
        # The object still moves, and the link carries the locks on.
        self.gesture(MOUSE, [(100, 175), (120, 175)])
        self.assertIn("objecte=120&", self.link())
        self.assertIn("fixat=lent,focal", self.link())
        self.assertEqual(self.errors(), [])


class GuideExercises(LessonCase):
    def test_each_opens_as_the_guide_writes_it(self):
        # The guide's links with the lesson's tools, its exercises among them:
        # each opens without a word of complaint, its tools, prediction and
        # locks as written, since the page's own link for it is the same.
        with open(os.path.join(SOURCE, "docs", "guia.md"), encoding="utf-8") as f:
            links = re.findall(r"^Enllaç: `(#v=2&[^`]*)`$", f.read(), re.M)
        self.assertGreaterEqual(len(links), 10)
        for link in links:
            with self.subTest(link=link):
                self.open_fresh(self.server.url + link)
                self.assertEqual(self.notice(), ("", ""))
                self.assertEqual("#" + self.link(), link)
                if "prediccio=1" in link:
                    self.assertTrue(self.comprova_shown())
        self.assertEqual(self.errors(), [])


if __name__ == "__main__":
    main()
