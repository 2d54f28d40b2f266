"""Draws the documentation's picture of the page (docs/screenshots/browser/)
in headless Chromium, as web.browser.Screenshot does:

    OPTICA_SITE=build/web/site /usr/bin/python3 tests/web/browser_screenshot.py OUT.png
"""

import os
import shutil
import sys
import tempfile

from selenium.webdriver.support.ui import WebDriverWait

from browser import PATIENCE, SITE, Server, page_picture, start_browser


def write_picture(out):
    tmp = tempfile.mkdtemp(prefix="optica-web-shot-")
    server = Server(SITE)
    driver = start_browser(os.path.join(tmp, "profile"))
    try:
        driver.get(server.url)
        WebDriverWait(driver, PATIENCE).until(lambda d: d.execute_script(
            "return document.documentElement.dataset.ready === '1' || window.opticaFailed === true"))
        if driver.execute_script("return window.opticaFailed === true"):
            sys.exit("the page failed: " + driver.find_element("id", "message").text)
        with open(out, "wb") as f:
            f.write(page_picture(driver))
    finally:
        driver.quit()
        server.stop()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 2 or not SITE:
        sys.exit(__doc__)
    write_picture(sys.argv[1])
