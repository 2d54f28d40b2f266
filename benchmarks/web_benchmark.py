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
Prints "web paint us: N" and "web move us: N".
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

import browser  # noqa: E402

# Alternates batches of paints and of moves, so that both see the same load
# of the machine, and gives the median time of each, in microseconds.
TIME_JS = """
const [batches, perBatch] = arguments;
const m = window.optica.module();
const c = document.getElementById('bench');
const ctx = c.getContext('2d');
const r = c.getBoundingClientRect();
let step = 0;
const paint = () => m._optica_paint();
const move = () => {
  step ^= 1;
  c.dispatchEvent(new PointerEvent('pointermove', {isPrimary: true, pointerType: 'mouse',
    button: -1, clientX: r.left + 300 + step, clientY: r.top + 250}));
};
function batch(once) {
  const t0 = performance.now();
  for (let i = 0; i < perBatch; i++) {
    once();
    ctx.getImageData(0, 0, 1, 1);
  }
  return (performance.now() - t0) * 1000 / perBatch;
}
const times = {paint: [], move: []};
for (let b = 0; b < batches; b++) {
  times.paint.push(batch(paint));
  times.move.push(batch(move));
}
const median = (v) => v.sort((a, b) => a - b)[(v.length - 1) >> 1];
return [median(times.paint), median(times.move)];
"""


def main():
    tmp = tempfile.mkdtemp(prefix="optica-webbench-")
    server = browser.Server(browser.SITE)
    driver = browser.start_browser(os.path.join(tmp, "profile"))
    try:
        case = browser.BrowserCase()
        case.driver, case.server = driver, server
        case.open()
        driver.execute_script("document.getElementById('mnuTrama').click()")
        case.gesture(browser.interaction.POINTER_MOUSE, [(100, 160), (250, 160)])
        case.hover(300, 250)
        driver.execute_script(TIME_JS, 5, 50)  # warm up
        paint, move = driver.execute_script(TIME_JS, 61, 100)
        print("web paint us: %.2f" % paint)
        print("web move us: %.2f" % move)
    finally:
        driver.quit()
        server.stop()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
