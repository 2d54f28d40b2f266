"""The scene to share, in headless Chromium: the link in the address, "Copia
l'enllaç", the guide's links, bad links, the saved PNG and SVG, and the
"Escena" menu by pointer, keyboard and screen reader.

    OPTICA_SITE=build/web/site OPTICA_SOURCE=. /usr/bin/python3 tests/web/scene_test.py [Class]
"""

import base64
import json
import os
import re
import tempfile

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from browser import (BACKGROUND, PATIENCE, RED, SOURCE, WINDOW_HEIGHT, WINDOW_WIDTH, BrowserCase,
                     data_url, main, menu_as_read_aloud, start_browser)

MOUSE = interaction.POINTER_MOUSE
TOUCH = interaction.POINTER_TOUCH

# Every window error and unhandled rejection of each page, kept in the page.
CATCH_ERRORS = """
window.opticaErrors = [];
addEventListener('error', (e) => window.opticaErrors.push(String(e.message)));
addEventListener('unhandledrejection', (e) => window.opticaErrors.push(String(e.reason)));
"""

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "scene_links.json"),
          encoding="utf-8") as _f:
    LINKS = json.load(_f)
DRAG_EVERY_HANDLE = LINKS["drags"]
DRAGGED = LINKS["dragged"]
BAD_LINK = LINKS["bad_message"]


def bad_links():
    """Each link that is no scene, [case, link, why]."""
    return [(case, link + ("&" * 950 if case == "too long" else ""), why)
            for case, link, why in LINKS["bad"]]


class SceneCase(BrowserCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                   {"source": CATCH_ERRORS})

    def open_fresh(self, address):
        """Loads the page anew: an address that differs only after '#' would
        otherwise change the scene of the page already open."""
        self.driver.get("about:blank")
        self.open(address)

    def errors(self):
        return self.driver.execute_script("return window.opticaErrors")

    def canvas(self):
        return self.driver.execute_script("return document.getElementById('bench').toDataURL()")

    def notice(self):
        """What the notice under the bench says: (alert, status), each as shown."""
        return tuple(self.driver.execute_script(
            "return ['noticeAlert', 'noticeStatus'].map((i) => {"
            "  const e = document.getElementById(i);"
            "  return e.getClientRects().length ? e.textContent : null; })"))

    def checked(self):
        return self.driver.execute_script(
            "return ['mnuTrama', 'mnuFeixos'].map(i => "
            "document.getElementById(i).getAttribute('aria-checked'));")

    def said(self):
        return self.driver.execute_script("return document.getElementById('scene').textContent")

    def choose(self, item):
        """Opens "Escena" and clicks the item, as a mouse does."""
        self.driver.find_element("id", "mnuEscena").click()
        self.driver.find_element("id", item).click()

    def wait_notice(self, index, text=None):
        """Waits for the notice's alert (0) or status (1), or for TEXT there."""
        WebDriverWait(self.driver, PATIENCE).until(
            lambda d: self.notice()[index] and (text is None or self.notice()[index] == text))
        return self.notice()[index]

    def focused(self):
        return self.driver.execute_script(
            "const e = document.activeElement; return e.id || e.textContent")


class SceneLink(SceneCase):
    def test_a_dragged_scene_copied_opens_the_same_in_a_fresh_browser(self):
        self.open_fresh(self.server.url)
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        for path in DRAG_EVERY_HANDLE:
            self.gesture(MOUSE, [tuple(p) for p in path])
        self.driver.find_element("id", "mnuOpcions").click()
        self.driver.find_element("id", "mnuTrama").click()
        self.hover(550, 300)  # off every handle: no hint
        picture, words = self.canvas(), self.said()
        # The address never follows the drags.
        self.assertEqual(self.driver.current_url, self.server.url)

        self.choose("mnuCopia")
        self.assertEqual(self.wait_notice(1), "Enllaç copiat")
        link = self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('' + e))")
        self.assertEqual(link, self.server.url + "#" + DRAGGED)

        other = start_browser(os.path.join(self.tmp, "fresh-profile"))
        try:
            fresh = SceneCase()
            fresh.driver, fresh.server = other, self.server
            fresh.open(link)
            self.assertEqual(fresh.canvas(), picture)
            self.assertEqual(fresh.said(), words)
            self.assertEqual(fresh.checked(), ["true", "true"])
            self.assertEqual(fresh.notice(), ("", ""))
        finally:
            other.quit()
        self.assertEqual(self.errors(), [])

    def test_where_the_clipboard_fails_the_link_waits_selected_in_a_field(self):
        no_clipboard = {
            "refused": "Object.defineProperty(navigator.clipboard, 'writeText', {configurable: true,"
                       " value: () => Promise.reject(new DOMException('no', 'NotAllowedError'))})",
            "absent": "Object.defineProperty(navigator, 'clipboard', {configurable: true,"
                      " value: undefined})",
        }
        for case, script in no_clipboard.items():
            with self.subTest(clipboard=case):
                self.open_fresh(self.server.url + "#" + DRAGGED)
                self.driver.execute_script(script)
                self.driver.execute_script(
                    "Object.defineProperty(navigator, 'share', {configurable: true, value: undefined})")
                self.press((Keys.ALT, "e"), "c")
                self.assertIn("No s'ha pogut copiar l'enllaç", self.wait_notice(1))
                field = self.driver.execute_script(
                    "const f = document.getElementById('noticeLink');"
                    "return [f.value, f.selectionStart, f.selectionEnd, document.activeElement === f,"
                    "        f.getClientRects().length > 0,"
                    "        document.getElementById('noticeShare').getClientRects().length > 0];")
                address = self.server.url + "#" + DRAGGED
                self.assertEqual(field, [address, 0, len(address), True, True, False])
                # Escape in the notice closes it, and the focus goes back to the menu bar.
                self.press(Keys.ESCAPE)
                self.assertEqual(self.notice(), ("", ""))
                self.assertEqual(self.focused(), "mnuEscena")
        self.assertEqual(self.errors(), [])

    def test_a_share_sheet_is_offered_where_there_is_one(self):
        self.open_fresh(self.server.url + "#" + DRAGGED)
        self.driver.execute_script(
            "window.shared = []; Object.defineProperty(navigator, 'share', {configurable: true,"
            "  value: (data) => { window.shared.push(data); return Promise.resolve(); }});"
            "Object.defineProperty(navigator.clipboard, 'writeText', {configurable: true,"
            "  value: () => Promise.resolve()});")
        self.choose("mnuCopia")
        self.assertEqual(self.wait_notice(1), "Enllaç copiat")
        share = self.driver.find_element("css selector", "#noticeShare button")
        self.assertEqual(share.text, "Comparteix l'enllaç…")
        share.click()
        shared = self.driver.execute_script("return window.shared")
        self.assertEqual(shared, [{"title": "Òptica geomètrica - Lent convergent",
                                   "url": self.server.url + "#" + DRAGGED}])
        # Closed by its button.
        self.driver.find_element("id", "noticeClose").click()
        self.assertEqual(self.notice(), ("", ""))

    def test_a_scene_beyond_what_a_link_holds_is_said_so(self):
        self.open_fresh(self.server.url + "#v=1&objecte=0&alcada=50&lent=32767&focal=100&eix=175"
                        "&trama=0&feixos=1")
        self.driver.execute_script("document.getElementById('mnuOpcions').focus()")
        self.press(Keys.TAB, Keys.TAB, Keys.TAB, Keys.ARROW_RIGHT)  # the lens to x 32768
        self.assertEqual(self.driver.execute_script(
            "return document.activeElement.getAttribute('aria-valuetext')"), "x 32.768")
        self.choose("mnuCopia")
        self.assertEqual(self.wait_notice(0), (
            "Aquesta escena no es pot posar en un enllaç: un enllaç només guarda posicions "
            "d'entre -32767 i 32767 píxels, i aquesta en té alguna de més lluny."))

    def test_the_address_typed_anew_opens_its_scene_and_a_reload_the_one_opened(self):
        beyond = "#v=1&objecte=60&alcada=50&lent=300&focal=100&eix=175&trama=1&feixos=0"
        self.open_fresh(self.server.url + beyond)
        wanted = self.canvas()
        self.open_fresh(self.server.url)
        self.driver.find_element("id", "mnuEscena").click()  # an open menu closes
        # As when the fragment is edited in the address bar and Enter pressed.
        self.driver.execute_script("location.hash = arguments[0]", beyond)
        WebDriverWait(self.driver, PATIENCE).until(lambda d: self.canvas() == wanted)
        self.assertEqual(self.checked(), ["true", "false"])
        self.assertIn("a més de dues distàncies focals", self.said())
        self.assertFalse(self.driver.find_element("id", "menuEscena").is_displayed())
        # A drag leaves the address alone; a reload goes back to the link's scene.
        self.gesture(MOUSE, [(60, 160), (120, 160)])
        self.assertNotEqual(self.canvas(), wanted)
        self.assertEqual(self.driver.current_url, self.server.url + beyond)
        self.driver.refresh()
        self.wait_ready()
        self.assertEqual(self.canvas(), wanted)
        # A bad link typed over it: the whole start-up scene, and why.
        self.driver.execute_script("location.hash = '#v=1&objecte=60'")
        self.assertEqual(self.wait_notice(0), BAD_LINK % "està incomplet: hi falta «alcada»")
        self.assert_default_scene()
        self.assertEqual(self.checked(), ["false", "true"])
        # Then the link emptied: the start-up scene, with nothing to say.
        self.driver.execute_script("location.hash = arguments[0]", beyond)
        WebDriverWait(self.driver, PATIENCE).until(lambda d: self.canvas() == wanted)
        self.assertEqual(self.notice(), ("", ""))
        self.driver.execute_script("location.hash = ''")
        WebDriverWait(self.driver, PATIENCE).until(lambda d: self.checked() == ["false", "true"])
        self.assert_default_scene()
        self.assertEqual(self.errors(), [])


class BadLinks(SceneCase):
    def test_each_opens_the_start_up_scene_and_says_why(self):
        for case, link, why in bad_links():
            with self.subTest(link=case):
                self.open_fresh(self.server.url + "#" + link)
                self.assertEqual(self.wait_notice(0), BAD_LINK % why)
                self.assert_default_scene()
                self.assertEqual(self.checked(), ["false", "true"])
                self.assertIn("just a dues distàncies focals", self.said())
                self.assertEqual(self.errors(), [])
        # The message is an alert, and "Tanca" takes it away.
        role = self.driver.execute_script(
            "return document.getElementById('noticeAlert').getAttribute('role')")
        self.assertEqual(role, "alert")
        self.driver.find_element("id", "noticeClose").click()
        self.assertEqual(self.notice(), ("", ""))
        self.assertEqual(self.focused(), "mnuOpcions")


def guide_links():
    """The ready links of docs/guia.md, each after "Enllaç: "."""
    with open(os.path.join(SOURCE, "docs", "guia.md"), encoding="utf-8") as f:
        return re.findall(r"^Enllaç: `(#v=1&[^`]*)`$", f.read(), re.M)


class GuideLinks(SceneCase):
    def test_each_shows_the_desktops_picture_of_its_case(self):
        links = guide_links()
        xs = [int(re.search(r"objecte=(-?\d+)", link).group(1)) for link in links]
        pictures = {int(x): name for x, name in LINKS["guide"].items()}
        self.assertEqual(sorted(xs), sorted(pictures))
        report = []
        for x, link in zip(xs, links):
            with self.subTest(link=link):
                self.open_fresh(self.server.url + link)
                self.driver.execute_script(
                    "window.optica.traceSegments(true); window.optica.module()._optica_paint()")
                report.append(self.assert_same_as_desktop(pictures[x]))
                self.assertEqual(self.notice(), ("", ""))
        self.assertEqual(self.errors(), [])
        print("\n".join(report))


class ScenePictures(SceneCase):
    def setUp(self):
        self.downloads = tempfile.mkdtemp(dir=self.tmp)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": self.downloads})

    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def saved(self, name):
        """The file the page saved as NAME, once the download has ended."""
        path = os.path.join(self.downloads, name)
        WebDriverWait(self.driver, PATIENCE).until(lambda d: os.path.isfile(path) and not any(
            f.endswith(".crdownload") for f in os.listdir(self.downloads)))
        with open(path, "rb") as f:
            return f.read()

    def test_the_png_is_the_desktops_client_area_at_ratio_4(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": WINDOW_WIDTH, "height": WINDOW_HEIGHT, "deviceScaleFactor": 4,
            "mobile": False})
        self.open_fresh(self.server.url)
        for path in DRAG_EVERY_HANDLE:
            self.gesture(MOUSE, [tuple(p) for p in path])
        # The hint, on the screen only: the pointer rests on the axis.
        self.hover(30, 190)
        self.assertGreater(self.count(40, 195, 230, 225, RED), 30)
        # The screen's redraw at ratio 4 names the device pixels of each line.
        self.driver.execute_script(
            "window.optica.traceSegments(true); window.optica.module()._optica_paint()")
        self.choose("mnuDesa")
        png = self.saved("optica-escena.png")
        self.assertTrue(png.startswith(b"\x89PNG\r\n\x1a\n"))
        self.assertEqual(self.wait_notice(1),
                         "S'ha desat optica-escena.png a les baixades del navegador.")
        url = "data:image/png;base64," + base64.b64encode(png).decode()
        got = self.pictures("pictureLinesAsDesktop", url,
                            data_url(os.path.join(SOURCE, "docs", "screenshots", "dragged-4x.png")))
        self.assertEqual(got["sizes"], [[2252, 1264], [2252, 1264]])
        self.assertGreater(got["lines"], 900 * 16)
        self.assertEqual(got["wrong"], [], "line pixels that differ: (x, y, PNG, Qt)")
        # White paper, and no hint where the screen shows it.
        paper = self.pictures("count", url, 160, 780, 760, 120, list(RED))
        self.assertEqual(paper, {"count": 0, "corner": [255, 255, 255]})
        self.assertEqual(self.errors(), [])

    def test_the_svg_is_xml_and_drawn_by_the_browser_matches_the_screen(self):
        self.open_fresh(self.server.url +
                        "#v=1&objecte=238&alcada=50&lent=300&focal=100&eix=175&trama=1&feixos=1")
        self.hover(300, 240)  # the hint, on the screen only
        self.driver.execute_script(
            "window.optica.traceSegments(true); window.optica.module()._optica_paint()")
        self.press((Keys.ALT, "e"), "v")
        svg = self.saved("optica-escena.svg").decode("utf-8")
        self.assertEqual(self.wait_notice(1),
                         "S'ha desat optica-escena.svg a les baixades del navegador.")
        read = self.driver.execute_script("""
            const doc = new DOMParser().parseFromString(arguments[0], 'image/svg+xml');
            const root = doc.documentElement;
            return [doc.getElementsByTagName('parsererror').length, root.localName,
                    root.getAttribute('width'), root.getAttribute('height'),
                    doc.querySelector('title').textContent, doc.querySelector('desc').textContent,
                    [...doc.querySelectorAll('text')].map((t) => t.textContent)];""", svg)
        self.assertEqual(read[:5], [0, "svg", "563", "316", "Òptica geomètrica - Lent convergent"])
        self.assertEqual(read[5], self.said())
        self.assertEqual(sorted(read[6]), ["Focus", "Imatge virtual", "Lent", "Objecte"])
        url = "data:image/svg+xml;base64," + base64.b64encode(svg.encode()).decode()
        got = self.pictures("pictureAsBench", url, [[255, 255, 255], list(BACKGROUND)])
        self.assertEqual(got["sizes"], [[563, 316], [563, 316]])
        self.assertEqual(got["wrong"], [], "line pixels that differ: (x, y, screen, SVG)")
        self.assertEqual(got["elsewhere"], [], "pixels that differ: (x, y)")
        self.assertEqual(self.errors(), [])

    def test_where_downloads_are_blocked_it_is_said(self):
        # The page inside a frame of its own site whose sandbox leaves
        # downloads out, as a course page may embed it.
        self.open_fresh(self.server.url)
        self.driver.execute_script("""
            document.body.innerHTML = '';
            const f = document.createElement('iframe');
            f.sandbox = 'allow-scripts allow-same-origin';
            f.width = 700; f.height = 500;
            f.src = './';
            document.body.append(f);""")
        self.driver.switch_to.frame(self.driver.find_element("tag name", "iframe"))
        try:
            self.wait_ready()
            for item, name in (("mnuDesa", "optica-escena.png"), ("mnuDesaVectorial",
                                                                  "optica-escena.svg")):
                with self.subTest(item=item):
                    self.choose(item)
                    said = self.wait_notice(0)
                    self.assertTrue(said.startswith("No s'ha pogut desar %s: " % name), said)
                    self.assertIn("marc", said)
        finally:
            self.driver.switch_to.default_content()
        # A download that the top page may make, asked for after the frame's
        # choices: once it has landed, one they had started would be there too.
        self.driver.execute_script(
            "const a = document.createElement('a');"
            "a.href = URL.createObjectURL(new Blob(['x'])); a.download = 'last.txt';"
            "document.body.append(a); a.click();")
        self.saved("last.txt")
        self.assertEqual([f for f in os.listdir(self.downloads) if f != "last.txt"], [])


# Each menu's button by the letter that Alt opens it with.
BUTTONS = {"o": "mnuOpcions", "i": "mnuEines", "e": "mnuEscena"}


class MenuBar(SceneCase):
    def setUp(self):
        self.open_fresh(self.server.url)
        self.driver.execute_script(
            "Object.defineProperty(navigator, 'share', {configurable: true, value: undefined});"
            "Object.defineProperty(navigator.clipboard, 'writeText', {configurable: true,"
            "  value: () => Promise.resolve()});")

    def shown(self):
        return [m for m in ("menuOpcions", "menuEines", "menuEscena")
                if self.driver.find_element("id", m).is_displayed()]

    def test_by_keyboard_as_a_menu_bar(self):
        self.press((Keys.ALT, "e"))
        self.assertEqual((self.shown(), self.focused()), (["menuEscena"], "mnuCopia"))
        self.press(Keys.ARROW_UP)
        self.assertEqual(self.focused(), "mnuPantalla")
        # Left and right go round the bar, each menu open on its first item.
        self.press(Keys.ARROW_LEFT)
        self.assertEqual((self.shown(), self.focused()), (["menuEines"], "mnuMesures"))
        self.press(Keys.ARROW_LEFT)
        self.assertEqual((self.shown(), self.focused()), (["menuOpcions"], "mnuTrama"))
        self.press(Keys.ARROW_LEFT)
        self.assertEqual((self.shown(), self.focused()), (["menuEscena"], "mnuCopia"))
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual((self.shown(), self.focused()), (["menuOpcions"], "mnuTrama"))
        self.press(Keys.ESCAPE)
        self.assertEqual((self.shown(), self.focused()), ([], "mnuOpcions"))
        # On the closed bar they move between the buttons; Tab reaches the
        # last one used, then the bench.
        self.press(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        self.assertEqual((self.shown(), self.focused()), ([], "mnuEscena"))
        self.assertEqual(self.driver.execute_script(
            "return [mnuOpcions.tabIndex, mnuEines.tabIndex, mnuEscena.tabIndex]"), [-1, -1, 0])
        self.press(Keys.TAB)
        self.assertEqual(self.driver.execute_script(
            "return document.activeElement.getAttribute('aria-label')"), "Objecte")
        self.press((Keys.SHIFT, Keys.TAB))
        self.assertEqual(self.focused(), "mnuEscena")
        self.press(Keys.ENTER)
        self.assertEqual((self.shown(), self.focused()), (["menuEscena"], "mnuCopia"))
        # An item's letter chooses it; Alt+O from there opens the other menu.
        self.press("c")
        self.assertEqual(self.wait_notice(1), "Enllaç copiat")
        self.assertEqual(self.shown(), [])
        self.press((Keys.ALT, "e"), (Keys.ALT, "o"))
        self.assertEqual((self.shown(), self.focused()), (["menuOpcions"], "mnuTrama"))
        self.press("t")
        self.assertEqual(self.checked(), ["true", "true"])
        self.assertEqual(self.errors(), [])

    # Besides each item's letter: the arrows and Enter, Escape, and a choice or
    # Escape after going over to the menu beside.
    MORE_CHOICES = [("o", [Keys.ARROW_DOWN, Keys.ENTER]), ("e", [Keys.ARROW_UP, Keys.ENTER]),
                    ("o", [Keys.ESCAPE]), ("e", [Keys.ESCAPE]),
                    ("o", [Keys.ARROW_RIGHT, Keys.ESCAPE]), ("e", [Keys.ARROW_LEFT, "f"])]

    def choices(self):
        """Every choice by keyboard in each menu, by the menu's letter and
        the keys from there: each item's letter as the page has it (but
        "Sortir", which ends the page: nothing to go back to, and "Comprova",
        there only while "Predicció", which "p" toggles, is on), then
        MORE_CHOICES."""
        letters = self.driver.execute_script(
            "return ['mnuOpcions', 'mnuEines', 'mnuEscena'].map(b => {"
            "  const menu = document.getElementById(document.getElementById(b)"
            "    .getAttribute('aria-controls'));"
            "  return [...menu.querySelectorAll('[aria-keyshortcuts]')]"
            "    .filter(e => e.id !== 'mnuSortir' && e.id !== 'mnuComprova')"
            "    .map(e => e.getAttribute('aria-keyshortcuts').toLowerCase());"
            "})")
        self.assertEqual(letters[0], ["t", "f"])
        self.assertEqual(letters[1], ["m", "t", "f", "p"])
        self.assertEqual(letters[2][:3], ["c", "d", "v"])
        return [(menu, [item]) for menu, items in zip("oie", letters) for item in items] + \
            self.MORE_CHOICES

    def choice_done(self, menu, key):
        """What tells that the choice KEY makes in the open MENU has done its
        work, a test to call once the key is pressed: the link copied or a
        picture saved has been told in the notice, the full screen was
        entered, left or refused; any other choice ends within the key's own
        handling, and its promises with it, which one more task in the page
        follows."""
        item = self.focused() if key == Keys.ENTER else self.driver.execute_script(
            "const e = [...document.getElementById(arguments[0])"
            "  .querySelectorAll('[aria-keyshortcuts]')].find("
            "  (e) => e.getAttribute('aria-keyshortcuts').toLowerCase() === arguments[1]);"
            "return e ? e.id : '';", menu, key)
        if item in ("mnuCopia", "mnuDesa", "mnuDesaVectorial"):
            self.driver.execute_script(
                "window.opticaTold = 0;"
                "if (!window.opticaToldWatched) {"
                "  window.opticaToldWatched = true;"
                "  new MutationObserver(() => window.opticaTold++).observe("
                "    document.getElementById('notice'), {childList: true, characterData: true,"
                "    subtree: true});"
                "}")
            return lambda: self.driver.execute_script("return window.opticaTold > 0")
        if item == "mnuPantalla" and self.driver.execute_script(
                "return document.fullscreenEnabled"):
            self.driver.execute_script(
                "window.opticaScreenEvents = 0;"
                "if (!window.opticaScreenWatched) {"
                "  window.opticaScreenWatched = true;"
                "  for (const t of ['fullscreenchange', 'fullscreenerror'])"
                "    document.addEventListener(t, () => window.opticaScreenEvents++);"
                "}")
            return lambda: self.driver.execute_script("return window.opticaScreenEvents > 0")
        return lambda: self.driver.execute_async_script("setTimeout(arguments[0], 0)") is None

    def test_the_focus_goes_back_where_it_was(self):
        downloads = tempfile.mkdtemp(dir=self.tmp)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": downloads})
        lens = "document.querySelectorAll('.handle')[2]"
        # From a handle the menu opens by Alt and its letter; from a menu's
        # button, by Enter; from the page itself, by Alt, and the focus then
        # goes to the button of the menu that closes.
        for start in ("handle", "button", "page"):
            for letter, keys in self.choices():
                with self.subTest(start=start, menu=letter, keys=keys):
                    button = BUTTONS[letter]
                    if start == "handle":
                        self.driver.execute_script(lens + ".focus()")
                        self.press((Keys.ALT, letter))
                    elif start == "button":
                        self.driver.execute_script("document.getElementById(arguments[0])"
                                                   ".focus()", button)
                        self.press(Keys.ENTER)
                    else:
                        self.driver.execute_script("document.activeElement.blur()")
                        self.press((Keys.ALT, letter))
                    self.press(*keys[:-1])
                    closing = self.shown()
                    self.assertEqual(len(closing), 1)
                    if start == "page":
                        button = "mnu" + closing[0][len("menu"):]
                    done = self.choice_done(closing[0], keys[-1])
                    self.press(keys[-1])
                    self.assertEqual(self.shown(), [])
                    # After the choice's own work (the link copied, a picture saved).
                    WebDriverWait(self.driver, PATIENCE).until(lambda d: done())
                    self.assertEqual(self.driver.execute_script(
                        "return document.activeElement === (arguments[0] === 'handle' ? %s :"
                        " document.getElementById(arguments[1]))" % lens, start, button), True,
                        self.focused())
        # An item that moves the focus has the last word: the link that could
        # not be copied waits in its field.
        self.driver.execute_script(
            "Object.defineProperty(navigator.clipboard, 'writeText', {configurable: true,"
            "  value: () => Promise.reject(new Error('no'))});" + lens + ".focus()")
        self.press((Keys.ALT, "e"), "c")
        WebDriverWait(self.driver, PATIENCE).until(lambda d: self.focused() == "noticeLink")
        self.assertEqual(self.errors(), [])

    def test_by_mouse_and_finger(self):
        self.driver.find_element("id", "mnuEscena").click()
        self.assertEqual(self.shown(), ["menuEscena"])
        # With a menu open, the mouse over the other button opens that one.
        ActionChains(self.driver).move_to_element(
            self.driver.find_element("id", "mnuOpcions")).perform()
        self.assertEqual(self.shown(), ["menuOpcions"])
        # A click on the open menu's button closes it; the underlined letter
        # is the button too.
        self.driver.find_element("id", "mnuOpcions").click()
        self.assertEqual(self.shown(), [])
        self.driver.find_element("css selector", "#mnuEscena u").click()
        self.assertEqual(self.shown(), ["menuEscena"])
        self.gesture(MOUSE, [(200, 250)])  # a press on the bench closes it
        self.assertEqual(self.shown(), [])
        # A finger taps the button, then the item.
        for element in ("mnuEscena", "mnuCopia"):
            box = self.driver.execute_script(
                "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                "return [r.left + r.width / 2, r.top + r.height / 2];", element)
            left, top = self.canvas_origin()
            self.gesture(TOUCH, [(box[0] - left, box[1] - top)])
        self.assertEqual(self.wait_notice(1), "Enllaç copiat")
        self.assertEqual(self.shown(), [])

    def test_read_aloud(self):
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        bar = [("menubar", "Menú", {}),
               ("menuitem", "Opcions", {"expanded": False, "keyshortcuts": "Alt+O"}),
               ("menuitem", "Eines", {"expanded": False, "keyshortcuts": "Alt+I"}),
               ("menuitem", "Escena", {"expanded": False, "keyshortcuts": "Alt+E"})]
        self.assertEqual(menu_as_read_aloud(self.driver), bar)
        self.driver.find_element("id", "mnuEscena").click()
        self.assertEqual(menu_as_read_aloud(self.driver), bar[:3] + [
            ("menuitem", "Escena", {"expanded": True, "keyshortcuts": "Alt+E"}),
            ("menu", "Escena", {}),
            ("menuitem", "Copia l'enllaç", {"keyshortcuts": "C"}),
            ("menuitem", "Desa la imatge", {"keyshortcuts": "D"}),
            ("menuitem", "Desa la imatge vectorial", {"keyshortcuts": "V"}),
            ("menuitemcheckbox", "Pantalla completa", {"checked": "false", "keyshortcuts": "P"}),
        ])
        # Each item's underlined letter is its key, and no two are the same
        # in one menu.
        letters = self.driver.execute_script(
            "return [...document.querySelectorAll('[role=menu]')].map((m) =>"
            "  [...m.querySelectorAll('[role^=menuitem]')].map((i) =>"
            "    [i.querySelector('u').textContent.toUpperCase(), i.getAttribute('aria-keyshortcuts')]))")
        for menu in letters:
            self.assertEqual([u for u, _ in menu], [k for _, k in menu])
            self.assertEqual(len(set(k for _, k in menu)), len(menu))


if __name__ == "__main__":
    main()
