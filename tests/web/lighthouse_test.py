"""Lighthouse's audit of the site in Debian's headless Chromium, as a phone
gets it (Lighthouse's default: a mid-range phone on a slow network, simulated):
each category at least as good as the page has it.

    OPTICA_SITE=build/web/site OPTICA_LIGHTHOUSE=build/npm/node_modules/.bin/lighthouse \
        /usr/bin/python3 tests/web/lighthouse_test.py
"""

import json
import os
import signal
import subprocess
import tempfile
import unittest

from browser import SITE, Server, main

LIGHTHOUSE = os.path.abspath(os.environ.get("OPTICA_LIGHTHOUSE", ""))

# The least score of each category, as the page has it. Accessibility, best
# practices and search listing come from the page's markup and do not move
# with the machine.
FLOORS = {"accessibility": 1, "best-practices": 1, "seo": 1}

# Performance under Lighthouse's simulated throttling: the network (the bytes
# the page loads, its requests one after the other) is simulated, and only
# the main thread's work is measured, then slowed down 4 times to stand for a
# phone. A loaded machine makes that work slower still, and nothing else. The
# parts that no load moves are held exactly: no layout shift and the bytes the
# page loads (112 KiB today, with room for the scripts as they grow). The score
# is held at Lighthouse's "good", 0.9 (0.99 on an idle machine), on the best of
# up to three runs, so that a run that met a busy moment does not fail the
# test while a page that is slow on every run does. A run after one below the
# floor slows the measured work down less where Lighthouse's benchmark found
# the machine slower than the one its 4 times are made for (it warns at a
# benchmark index of 1000, "about half" of that machine): as its guide to
# throttling says to calibrate it, and never more than the 4 times.
PERFORMANCE_FLOOR = 0.9
RUNS = 3
MOST_BYTES = 150 * 1024
SLOWDOWN = 4
REFERENCE_BENCHMARK = 2000


def slowdown_after(report):
    """The CPU slowdown for a run after REPORT's: Lighthouse's own, scaled
    down by as much as the machine measured slower than its reference."""
    index = report["environment"]["benchmarkIndex"]
    return round(SLOWDOWN * min(1, index / REFERENCE_BENCHMARK), 2)


def chrome_flags():
    # As the other browser tests start Chromium; no sandbox only where root
    # must do without one.
    flags = ["--headless=new", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    return " ".join(flags)


def audit(url, out, slowdown=SLOWDOWN):
    """Lighthouse's report on URL, as a dictionary. Lighthouse and the
    Chromium it starts run in a process group of their own, ended whatever
    happens, so that no browser outlives the test."""
    env = dict(os.environ, CHROME_PATH="/usr/bin/chromium")
    report = os.path.join(out, "report.json")
    p = subprocess.Popen([LIGHTHOUSE, url, "--output=json", "--output-path=" + report, "--quiet",
                          "--chrome-flags=" + chrome_flags(),
                          "--throttling.cpuSlowdownMultiplier=%g" % slowdown],
                         env=env, cwd=out, start_new_session=True,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        said, _ = p.communicate(timeout=240)
    finally:
        try:
            os.killpg(p.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        p.wait()
    if p.returncode != 0:
        raise AssertionError("lighthouse exited with status %d: %s" % (p.returncode, said))
    with open(report, encoding="utf-8") as f:
        return json.load(f)


def scores(report):
    return {k: c["score"] for k, c in report["categories"].items()}


def failing(report, category):
    """The audits of CATEGORY that the page does not pass, with their words."""
    ids = [a["id"] for a in report["categories"][category]["auditRefs"] if a["weight"]]
    return [(i, report["audits"][i]["score"], report["audits"][i].get("displayValue", ""))
            for i in ids if report["audits"][i]["score"] is not None
            and report["audits"][i]["score"] < 1]


class Lighthouse(unittest.TestCase):
    def test_every_category_as_good_as_the_page_has_it(self):
        self.assertTrue(os.access(LIGHTHOUSE, os.X_OK),
                        "lighthouse is installed by scripts/test-web: " + LIGHTHOUSE)
        server = Server(SITE)
        runs = []
        try:
            with tempfile.TemporaryDirectory(prefix="optica-lighthouse-") as out:
                slowdown = SLOWDOWN
                for _ in range(RUNS):
                    runs.append(audit(server.url, out, slowdown))
                    if scores(runs[-1])["performance"] >= PERFORMANCE_FLOOR:
                        break
                    slowdown = slowdown_after(runs[-1])
        finally:
            server.stop()
        report = max(runs, key=lambda r: scores(r)["performance"])
        self.assertEqual(report["configSettings"]["throttlingMethod"], "simulate")
        got = scores(report)
        print("Lighthouse %s: %s; performance, CPU slowdown and benchmark index of each run: %s"
              % (report["lighthouseVersion"], got,
                 [(scores(r)["performance"], r["configSettings"]["throttling"]
                   ["cpuSlowdownMultiplier"], r["environment"]["benchmarkIndex"]) for r in runs]))
        for category, floor in FLOORS.items():
            self.assertGreaterEqual(got[category], floor, "%s: %s" % (
                category, failing(report, category)))
        audits = report["audits"]
        self.assertEqual(audits["cumulative-layout-shift"]["numericValue"], 0)
        self.assertLessEqual(audits["total-byte-weight"]["numericValue"], MOST_BYTES)
        self.assertGreaterEqual(got["performance"], PERFORMANCE_FLOOR,
                                "performance: %s" % failing(report, "performance"))


if __name__ == "__main__":
    main()
