#!/usr/bin/env python3
"""Plays the game for the browser on screens smaller than the table, served as a static host serves
it (the precompressed copies): on a phone by taps, 390 x 844 CSS pixels at device pixel ratio 3,
upright and turned, then in a small laptop's browser window by clicks. On each, the whole table is
on the screen, as large as the screen allows, and drawn at the screen's own pixels; turning the
phone fits it again, and so does a window made larger. Taps and clicks start a game and deal, and
the game tells each once; a long press does nothing, and a double tap does not zoom the page.
Screenshots of each screen are kept in the artifact folder.

Usage: play_on_a_phone.py ZIP PICTURE-FILE-TOOL ASSETS-DIR LAYOUT-SCRIPT ARTIFACT-DIR
"""

import os
import sys

sys.dont_write_bytecode = True
try:
    import browser
except ImportError as missing:
    print("SKIP: %s" % missing)
    sys.exit(77)
from play_by_screen_reader import LISTEN, Reader
from play_in_browser import Failure, Table, check, console_complaints, keep_page, notice, read_layout

# Width, height, and how the phone is held.
HELD = {"upright": (390, 844, "portraitPrimary", 0), "turned": (844, 390, "landscapePrimary", 90)}

# Where the table stands in the page and in the visible part of it, and how large Qt draws it.
SIGHT = """(() => {
  const table = document.getElementById('screen').getBoundingClientRect();
  const canvas = document.querySelector('#qt-shadow-container').shadowRoot.querySelector('.qt-window-content');
  const seen = visualViewport;
  return [table.x, table.y, table.width, table.height, seen.offsetLeft, seen.offsetTop, seen.width,
          seen.height, seen.scale, devicePixelRatio, canvas.width];
})()"""


def hold(page, way):
    width, height, kind, angle = HELD[way]
    page.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=3,
              mobile=True, screenOrientation={"type": kind, "angle": angle})


def misfit(page):
    """What is wrong with how the table shows on the screen; None when it fits."""
    x, y, width, height, left, top, seen_width, seen_height, scale, ratio, pixels = page.evaluate(SIGHT)
    if x < left - 0.5 or y < top - 0.5 or x + width > left + seen_width + 0.5 or y + height > top + seen_height + 0.5:
        return "the table (%g,%g %gx%g) is not all within the screen's %gx%g at %g,%g" % (
            x, y, width, height, seen_width, seen_height, left, top)
    if max(width / seen_width, height / seen_height) < 0.97:
        return "the table takes %.0f%% of the screen's width and %.0f%% of its height" % (
            100 * width / seen_width, 100 * height / seen_height)
    if abs(pixels - width * scale * ratio) > 1:
        return "the table is drawn %d pixels wide where the screen shows it on %.1f" % (pixels, width * scale * ratio)
    return None


def play(folder, layout, artifacts):
    with browser.serve(folder, compress=True) as address, browser.chromium() as page:
        hold(page, "upright")
        page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.send("Page.navigate", url=address)
        check(page.wait_for(lambda: notice(page) is None, 60), "the game did not start: %s" % notice(page))
        page.evaluate(LISTEN)
        told = Reader(page).news
        table = Table(page, layout, None, 1, artifacts, "phone", touch=True)

        check(page.wait_for(lambda: misfit(page) is None, 10), "upright: %s" % misfit(page))
        keep_page(page, artifacts, "phone-upright")
        print("ok - upright, the whole table is on the screen, drawn at the screen's pixels")

        table.place()
        table.click(*layout["start"])
        told([r"Game started\."], "a tap on Start Playing")
        table.click_slot(0)
        told([r".* dealt to slot 1\b.*"], "a tap on the add card")
        print("ok - taps start a game and deal")

        scale = page.evaluate("visualViewport.scale")
        for _ in range(2):
            table.click(2, 2)
            page.pump(0.1)
        page.pump(1)
        check(page.evaluate("visualViewport.scale") == scale, "a double tap zoomed the page")
        table.click_slot(1, held=1.0)
        page.pump(1)
        check(page.evaluate("vantorHeard.splice(0)") == [], "a long press on the add card dealt")
        print("ok - a double tap does not zoom, a long press does nothing")

        hold(page, "turned")
        check(page.wait_for(lambda: misfit(page) is None, 10), "turned: %s" % misfit(page))
        keep_page(page, artifacts, "phone-turned")
        table.place()
        table.click_slot(1)
        told([r".* dealt to slot 2\b.*"], "a tap on the add card, the phone turned")
        hold(page, "upright")
        check(page.wait_for(lambda: misfit(page) is None, 10), "upright again: %s" % misfit(page))
        table.place()
        table.click_slot(2)
        told([r".* dealt to slot 3\b.*"], "a tap on the add card, the phone upright again")
        print("ok - turned and back, the table fits again and taps still deal")

        # A laptop's browser window, which lays the page out at its own size whatever the page asks.
        page.send("Emulation.setTouchEmulationEnabled", enabled=False)
        page.send("Emulation.setDeviceMetricsOverride", width=801, height=600, deviceScaleFactor=1, mobile=False)
        check(page.wait_for(lambda: misfit(page) is None, 10), "a small window: %s" % misfit(page))
        keep_page(page, artifacts, "small-window")
        table.touch = False
        table.place()
        table.click_slot(3)
        told([r".* dealt to slot 4\b.*"], "a click on the add card in a small window")
        page.send("Emulation.setDeviceMetricsOverride", width=1201, height=900, deviceScaleFactor=1, mobile=False)
        check(page.wait_for(lambda: page.evaluate(SIGHT)[2:4] == [957, 684], 10),
              "a window larger than the table shows it at %s, not at its own size" % page.evaluate(SIGHT)[2:4])
        print("ok - a small window shows the whole table, a larger one the table at its size")

        complaints = console_complaints(page)
        check(not complaints, "the console says:\n  " + "\n  ".join(complaints))


def main():
    zip_path, _, _, layout_script, artifacts = sys.argv[1:6]
    os.makedirs(artifacts, exist_ok=True)
    if not os.access(browser.CHROMIUM, os.X_OK):
        print("SKIP: %s is not installed" % browser.CHROMIUM)
        return 77
    try:
        with browser.unpacked(zip_path) as folder:
            play(folder, read_layout(layout_script), artifacts)
    except Failure as failure:
        print("FAIL: %s" % failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
