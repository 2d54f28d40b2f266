"""The page's redraw and pointer move in headless Chromium, for scripts/bench.

    OPTICA_SITE=build/web/site /usr/bin/python3 benchmarks/web_benchmark.py

Sets up the heaviest scene of benchmarks/redraw_benchmark.cpp (grid, rays, a
virtual image with its dotted construction, the hint at 310, 260), then times
in the page, each as the median of 61 interleaved batches of 100:
  paint  a full redraw of that scene
  move   a pointer move over the lens, dispatched to the canvas as a
         PointerEvent, which runs the page's handler, the hover and the redraw
After each the page reads one pixel of the canvas back, which makes Chromium
rasterise what was drawn, so the times include the canvas' own work.
Then the same scene in a 3840 x 2160 window, the bench fitted to it (a canvas
of 3545 x 1990 device pixels): a full redraw against a clear of that canvas,
interleaved the same way, and their ratio.
Then the first picture: the time from the start of the page's navigation until
the frame after its first scene is drawn, the median of 15 loads opened with no
link and 15 opened with a scene's link, alternating.
Each paint is timed again with the lesson's tools on (the strip of numbers,
the third ray, the 2F points).
Prints "web paint us: N", "web move us: N", "web every tool paint us: N",
"web 4K paint us: N", "web 4K clear us: N", "web 4K paint / clear ratio: N",
"web 4K every tool paint / clear ratio: N", "web first picture ms: N" and
"web first picture with a link ms: N".
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

import browser  # noqa: E402

# Alternates batches of two actions, so that both see the same load of the
# machine, each action followed by reading one pixel back; gives the median
# time of each, in microseconds.
INTERLEAVED_JS = """
function interleaved(batches, perBatch, first, second) {
  const ctx = document.getElementById('bench').getContext('2d');
  function batch(once) {
    const t0 = performance.now();
    for (let i = 0; i < perBatch; i++) {
      once();
      ctx.getImageData(0, 0, 1, 1);
    }
    return (performance.now() - t0) * 1000 / perBatch;
  }
  const times = [[], []];
  for (let b = 0; b < batches; b++) {
    times[0].push(batch(first));
    times[1].push(batch(second));
  }
  const median = (v) => v.sort((a, b) => a - b)[(v.length - 1) >> 1];
  return times.map(median);
}
"""

# Paints, and pointer moves over the lens (the page's handler, the hover and
# the redraw).
TIME_JS = INTERLEAVED_JS + """
const [batches, perBatch] = arguments;
const m = window.optica.module();
const c = document.getElementById('bench');
const r = c.getBoundingClientRect();
let step = 0;
const move = () => {
  step ^= 1;
  c.dispatchEvent(new PointerEvent('pointermove', {isPrimary: true, pointerType: 'mouse',
    button: -1, clientX: r.left + 300 + step, clientY: r.top + 250}));
};
return interleaved(batches, perBatch, () => m._optica_paint(), move);
"""


# Full redraws and clears of the whole canvas (the page's own clear,
# the module's view.cls); the medians and the canvas' size.
FITTED_JS = INTERLEAVED_JS + """
const [batches, perBatch] = arguments;
const m = window.optica.module();
const c = document.getElementById('bench');
return [...interleaved(batches, perBatch, () => m._optica_paint(), () => m.view.cls()),
  c.width, c.height];
"""


def heaviest_scene(case):
    """Grid, rays, a virtual image with its dotted construction, the hint."""
    case.driver.execute_script("document.getElementById('mnuTrama').click()")
    case.gesture(browser.interaction.POINTER_MOUSE, [(100, 160), (250, 160)])
    case.hover(300, 250)


def every_tool(case):
    """The lesson's tools on the heaviest scene: the strip of numbers, the
    third ray and the 2F points, as the native "every tool" benchmark has them."""
    case.driver.execute_script(
        "for (const i of ['mnuMesures', 'mnuTercerRaig', 'mnuPunts2F'])"
        "  document.getElementById(i).click()")


# Notes, in every page loaded, when the first scene is drawn (the page marks
# itself ready then) and when the next frame comes, in milliseconds from the
# start of the navigation.
FIRST_PICTURE_JS = """
new MutationObserver((changes, observer) => {
  if (document.documentElement.dataset.ready !== '1') return;
  observer.disconnect();
  window.opticaDrawn = performance.now();
  requestAnimationFrame(() => { window.opticaShown = performance.now(); });
}).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
"""
LINK = "#v=1&objecte=238&alcada=50&lent=300&focal=100&eix=175&trama=1&feixos=1"


def first_pictures(driver, url, loads=15):
    """Median first-picture times in ms, without and with a link."""
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_PICTURE_JS})
    times = {"": [], LINK: []}
    for _ in range(loads):
        for link in times:
            driver.get("about:blank")
            driver.get(url + link)
            browser.WebDriverWait(driver, 30).until(
                lambda d: d.execute_script("return window.opticaShown !== undefined"))
            times[link].append(driver.execute_script("return window.opticaShown"))
    return [sorted(v)[(len(v) - 1) // 2] for v in times.values()]


def main():
    tmp = tempfile.mkdtemp(prefix="optica-webbench-")
    server = browser.Server(browser.SITE)
    driver = browser.start_browser(os.path.join(tmp, "profile"))
    try:
        case = browser.BrowserCase()
        case.driver, case.server = driver, server
        case.open()
        heaviest_scene(case)
        driver.execute_script(TIME_JS, 5, 50)  # warm up
        paint, move = driver.execute_script(TIME_JS, 61, 100)
        print("web paint us: %.2f" % paint)
        print("web move us: %.2f" % move)
        every_tool(case)
        driver.execute_script(TIME_JS, 5, 50)  # warm up
        print("web every tool paint us: %.2f" % driver.execute_script(TIME_JS, 61, 100)[0])
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 3840, "height": 2160, "deviceScaleFactor": 1, "mobile": False})
        case.open()
        heaviest_scene(case)
        driver.execute_script(FITTED_JS, 3, 10)  # warm up
        paint, clear, width, height = driver.execute_script(FITTED_JS, 31, 20)
        print("web 4K canvas: %dx%d" % (width, height))
        print("web 4K paint us: %.2f" % paint)
        print("web 4K clear us: %.2f" % clear)
        print("web 4K paint / clear ratio: %.2f" % (paint / clear))
        every_tool(case)
        driver.execute_script(FITTED_JS, 3, 10)  # warm up
        paint, clear, _, _ = driver.execute_script(FITTED_JS, 31, 20)
        print("web 4K every tool paint / clear ratio: %.2f" % (paint / clear))
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        plain, linked = first_pictures(driver, server.url)
        print("web first picture ms: %.1f" % plain)
        print("web first picture with a link ms: %.1f" % linked)
    finally:
        driver.quit()
        server.stop()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
