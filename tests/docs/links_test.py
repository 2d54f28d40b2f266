#!/usr/bin/python3
"""Every relative link and picture in README.md and docs/*.md leads to a file
that exists and, after a '#', to a heading of that file, named as GitHub names
its anchors: a page renamed or a heading reworded breaks no reader's link.

    links_test.py SOURCE_DIR
"""
import glob
import os
import re
import sys

FENCE = re.compile(r"^```.*?^```", re.S | re.M)
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$", re.M)
LINK = re.compile(r"\]\(([^)\s]+)\)")


def anchor_of(heading):
    """GitHub's anchor for a heading: lower case, no punctuation but '-' and
    '_', spaces as '-' (letters with accents stay)."""
    return re.sub(r"[^\w\- ]", "", heading.lower()).replace(" ", "-")


def anchors(path):
    found, seen = set(), {}
    for heading in HEADING.findall(FENCE.sub("", open(path, encoding="utf-8").read())):
        a = anchor_of(heading)
        n = seen.get(a, 0)
        seen[a] = n + 1
        found.add(a if n == 0 else "%s-%d" % (a, n))
    return found


def main(source):
    pages = [os.path.join(source, "README.md")] + sorted(glob.glob(os.path.join(source, "docs", "*.md")))
    known = {}
    broken = []
    for page in pages:
        text = FENCE.sub("", open(page, encoding="utf-8").read())
        for target in LINK.findall(text):
            if re.match(r"[a-z]+:", target):
                continue  # another site's address
            path, _, anchor = target.partition("#")
            dest = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
            where = "%s: %s" % (os.path.relpath(page, source), target)
            if not os.path.exists(dest):
                broken.append(where + " (no such file)")
            elif anchor:
                if dest not in known:
                    known[dest] = anchors(dest) if dest.endswith(".md") else set()
                if anchor not in known[dest]:
                    broken.append(where + " (no such heading)")
    for b in broken:
        print("broken link:", b)
    print("%d pages, %d broken links" % (len(pages), len(broken)))
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
