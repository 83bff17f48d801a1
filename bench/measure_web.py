#!/usr/bin/env python3
"""Figures of the game in the browser, side by side with its floor (bench/web_floor: a bare Qt
Widgets program built with the same Qt and shown in the same page), and the game's as a multiple of
the floor's. In headless Chromium against a server on 127.0.0.1: the program's bytes as they are,
under gzip -9 and under brotli -q 11; the bytes a browser receives from a server that sends files
as they are and from one that sends their precompressed copies (brotli, as Chromium takes it); the
time from navigation to the first picture, on 127.0.0.1 and over a link of 10 Mbit/s down with 40 ms round trips. Then what the
game's page costs while the player is idle (on the opening screen, and once a game's bonus has run
out). It prints figures; it judges nothing.

Usage: bench/measure_web.py BUILD-DIR [RUNS]   (after cmake --workflow --preset web)
"""

import glob
import gzip
import os
import statistics
import sys
import time

import brotli

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402
from play_in_browser import Artwork, Table, notice, read_layout  # noqa: E402

source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PROGRAM = "vantor-solitaire.wasm"
# A player's link: 10 Mbit/s down, 40 ms from request to first byte; the upload is left alone.
SLOW_LINK = {"offline": False, "latency": 40, "downloadThroughput": 10e6 / 8, "uploadThroughput": -1}


def program_sizes(folder):
    """The program's bytes: as they are, under gzip -9 and under brotli -q 11 (with the brotli
    tool's window of 16 MB, not the library's 4 MB)."""
    with open(os.path.join(folder, PROGRAM), "rb") as file:
        data = file.read()
    return (len(data), len(gzip.compress(data, compresslevel=9, mtime=0)),
            len(brotli.compress(data, quality=11, lgwin=24)))


def transferred(page):
    """Bytes received for every request of the page so far, and what each file weighed."""
    sizes = {}
    urls = {r["requestId"]: r["request"]["url"] for r in page.named("Network.requestWillBeSent")}
    for done in page.named("Network.loadingFinished"):
        url = urls.get(done["requestId"], "?")
        if not url.startswith("data:"):  # Qt's own icons, written into the page
            sizes[url] = done["encodedDataLength"]
    return sizes


def game_shows(art):
    """The game's first picture: slot 0 shows its face, polled by screenshots."""
    return lambda table: table.fresh_slot_shows(0, art.face(0))


def floor_shows(table):
    """The floor's first picture: its line of text, the first pixel of the table that is not black."""
    return any(level > 64 for level in table.screenshot().pixels)


def load(folder, layout, shows, compress, link=None):
    """Opens the page once; returns the bytes per file and the seconds until shows(table) holds."""
    with browser.serve(folder, compress) as address, browser.chromium() as page:
        if link is not None:
            page.send("Network.emulateNetworkConditions", **link)
        table = Table(page, layout, None, 1, None, None)
        started = time.monotonic()
        page.send("Page.navigate", url=address)
        if not page.wait_for(lambda: notice(page) is None, 120, step=0.01):
            raise SystemExit("%s did not start: %s" % (folder, notice(page)))
        table.place()
        if not page.wait_for(lambda: shows(table), 20, step=0.01):
            raise SystemExit("%s never showed its first picture" % folder)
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


# How each page is loaded for the figures: (label, precompressed copies sent, link).
LOADS = (
    ("127.0.0.1, plain", False, None),
    ("127.0.0.1, precompressed", True, None),
    ("10 Mbit/s 40 ms, precompressed", True, SLOW_LINK),
)


def figures(folder, layout, shows, runs):
    """Per load: the bytes transferred per file and the seconds of every run."""
    found = {}
    for label, compress, link in LOADS:
        times = []
        for run in range(runs):
            sizes, shown = load(folder, layout, shows, compress, link)
            times.append(shown)
        found[label] = (sizes, times)
    return found


def row(name, game, floor, unit):
    print("%-52s %10s %10s %6.2f" % (name, unit(game), unit(floor), game / floor))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 3
    zips = glob.glob(os.path.join(build, "vantor-solitaire-*-web.zip"))
    if not zips:
        sys.exit("no vantor-solitaire-*-web.zip in %s: run cmake --workflow --preset web" % build)
    floor = os.path.join(build, "web-floor")
    if not os.path.isfile(os.path.join(floor, "index.html")):
        sys.exit("no floor in %s: run cmake --workflow --preset web" % floor)
    picture_file = os.path.join(build, "host", "tests", "e2e", "picture-file")
    layout = read_layout(os.path.join(source, "tests", "e2e", "x_server.sh"))
    art = Artwork(picture_file, os.path.join(source, "assets"), 1)
    print("zip: %s, %d bytes" % (os.path.basename(zips[0]), os.path.getsize(zips[0])))
    with browser.unpacked(zips[0]) as game:
        game_figures = figures(game, layout, game_shows(art), runs)
        floor_figures = figures(floor, layout, floor_shows, runs)

        mb = lambda n: "%.2f MB" % (n / 1e6)  # noqa: E731
        seconds = lambda t: "%.2f s" % t  # noqa: E731
        print("%-52s %10s %10s %6s" % ("", "game", "floor", "ratio"))
        for name, game_bytes, floor_bytes in zip(("program", "program, gzip -9", "program, brotli -q 11"),
                                                 program_sizes(game), program_sizes(floor)):
            row(name, game_bytes, floor_bytes, mb)
        for label, _, _ in LOADS[:2]:
            row("transferred, " + label, sum(game_figures[label][0].values()),
                sum(floor_figures[label][0].values()), mb)
        for label, _, _ in LOADS:
            row("first picture (median of %d), %s" % (runs, label), statistics.median(game_figures[label][1]),
                statistics.median(floor_figures[label][1]), seconds)
        for name, found in (("game", game_figures), ("floor", floor_figures)):
            for label, (sizes, times) in found.items():
                print("%s, %s: %s; runs %s" % (
                    name, label, ", ".join("%s %d" % (url.rsplit("/", 1)[-1] or "page", n)
                                           for url, n in sorted(sizes.items())),
                    ", ".join("%.2f" % t for t in times)))

        opening, after_bonus = idle(game, layout, art)
        for name, cost in (("opening screen", opening), ("after the bonus ran out", after_bonus)):
            print("game idle 10 s, %s: tasks %.1f ms, script %.1f ms" % (
                name, cost["TaskDuration"], cost["ScriptDuration"]))


if __name__ == "__main__":
    main()
