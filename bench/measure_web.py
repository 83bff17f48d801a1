#!/usr/bin/env python3
"""Figures of the game in the browser, in headless Chromium against a server on 127.0.0.1: the
bytes a player's browser receives from a server that sends files as they are and from one that
compresses them with gzip, the time from navigation to the first picture of the table, and what the
page costs while the player is idle (on the opening screen, and once a game's bonus has run out).
It prints figures; it judges nothing.

Usage: bench/measure_web.py BUILD-DIR [RUNS]   (after cmake --workflow --preset web)
"""

import glob
import os
import statistics
import sys
import tempfile
import time
import zipfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402
from play_in_browser import Artwork, Table, notice, read_layout  # noqa: E402

source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def transferred(page):
    """Bytes received for every request of the page so far, and what each file weighed."""
    sizes = {}
    urls = {r["requestId"]: r["request"]["url"] for r in page.named("Network.requestWillBeSent")}
    for done in page.named("Network.loadingFinished"):
        url = urls.get(done["requestId"], "?")
        if not url.startswith("data:"):  # Qt's own icons, written into the page
            sizes[url] = done["encodedDataLength"]
    return sizes


def load(folder, layout, art, compress):
    """Opens the page once; returns the bytes per file and the seconds until slot 0 shows its
    face, polled by screenshots."""
    with browser.serve(folder, compress) as address, browser.chromium() as page:
        table = Table(page, layout, art, 1, None, None)
        started = time.monotonic()
        page.send("Page.navigate", url=address)
        if not page.wait_for(lambda: notice(page) is None, 60, step=0.01):
            raise SystemExit("the game did not start: %s" % notice(page))
        table.place()
        if not page.wait_for(lambda: table.fresh_slot_shows(0, art.face(0)), 20, step=0.01):
            raise SystemExit("the table never showed")
        shown = time.monotonic() - started
        page.pump(0.5)
        return transferred(page), shown


def idle_cost(page, seconds=10):
    """The page's main-thread task and script time, in ms, over the given idle seconds."""
    def metrics():
        return {m["name"]: m["value"] for m in page.send("Performance.getMetrics")["metrics"]}
    before = metrics()
    page.pump(seconds)
    after = metrics()
    return {name: 1000 * (after[name] - before[name]) for name in ("TaskDuration", "ScriptDuration")}


def idle(folder, layout, art):
    with browser.serve(folder) as address, browser.chromium() as page:
        page.send("Performance.enable")
        table = Table(page, layout, art, 1, None, None)
        page.send("Page.navigate", url=address)
        page.wait_for(lambda: notice(page) is None, 60)
        table.place()
        page.wait_for(lambda: table.fresh_slot_shows(0, art.face(0)), 20)
        page.pump(1)
        opening = idle_cost(page)
        table.click(*layout["start"])
        page.wait_for(lambda: table.fresh_slot_shows(0, art.add_card()))
        table.click_slot(0)
        # The bonus counts down from 100 by one every 250 ms after the deal.
        page.pump(27)
        after_bonus = idle_cost(page)
        return opening, after_bonus


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 3
    zips = glob.glob(os.path.join(build, "vantor-solitaire-*-web.zip"))
    if not zips:
        sys.exit("no vantor-solitaire-*-web.zip in %s: run cmake --workflow --preset web" % build)
    picture_file = os.path.join(build, "host", "tests", "e2e", "picture-file")
    layout = read_layout(os.path.join(source, "tests", "e2e", "x_server.sh"))
    art = Artwork(picture_file, os.path.join(source, "assets"), 1)
    print("zip: %s, %d bytes" % (os.path.basename(zips[0]), os.path.getsize(zips[0])))
    with tempfile.TemporaryDirectory() as scratch:
        with zipfile.ZipFile(zips[0]) as archive:
            archive.extractall(scratch)
        folder = os.path.join(scratch, os.path.splitext(os.path.basename(zips[0]))[0])
        for compress in (False, True):
            times = []
            for run in range(runs):
                sizes, shown = load(folder, layout, art, compress)
                times.append(shown)
            print("%s: %d bytes transferred (%s)" % (
                "gzip" if compress else "plain", sum(sizes.values()),
                ", ".join("%s %d" % (url.rsplit("/", 1)[-1] or "page", n) for url, n in sorted(sizes.items()))))
            print("  navigation to the first picture of the table: median %.2f s (runs: %s)" % (
                statistics.median(times), ", ".join("%.2f" % t for t in times)))
        opening, after_bonus = idle(folder, layout, art)
        for name, cost in (("opening screen", opening), ("after the bonus ran out", after_bonus)):
            print("idle 10 s, %s: tasks %.1f ms, script %.1f ms" % (
                name, cost["TaskDuration"], cost["ScriptDuration"]))


if __name__ == "__main__":
    main()
