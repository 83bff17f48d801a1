#!/usr/bin/env python3
"""A monkey plays the game for the browser, served as in play_in_browser.py: for a few minutes it
taps, clicks, double-clicks and drags anywhere on the page, on the table's controls as on the
margin; presses the access keys and random keys; gives the page the sizes and turns of phones,
tablets and laptops; and hides the tab and shows it again. Its choices follow a seed, printed first,
which replays them. Throughout, nothing is written to the console and nothing goes uncaught or is
refused by the page's security policy. Afterwards, at a desktop's size, the access keys and Start
still start a game, and neither the page's JavaScript heap nor the program's memory has grown much
past what it took to warm up. The page's last screenshot and the monkey's log are kept in the
artifact folder.

Usage: monkey_in_browser.py ZIP PICTURE-FILE-TOOL ASSETS-DIR LAYOUT-SCRIPT ARTIFACT-DIR [SECONDS [SEED]]
SECONDS (default 180) and SEED may also come from VANTOR_MONKEY_SECONDS and VANTOR_MONKEY_SEED.
"""

import os
import random
import shutil
import sys
import time

sys.dont_write_bytecode = True
try:
    import browser
except ImportError as missing:
    print("SKIP: %s" % missing)
    sys.exit(77)
from play_in_browser import (NOTE_REFUSALS, Artwork, Failure, Table, check, click,
                             console_complaints, keep_page, notice, read_layout, refused, tap)

DESKTOP = (1201, 900, 1, False)
# Screens players bring, upright: width and height in CSS pixels, pixel ratio, and whether the
# browser is a phone's or tablet's. Each may also be turned on its side.
SCREENS = [
    (360, 740, 3, True),
    (390, 844, 3, True),
    (820, 1180, 2, True),
    (1366, 768, 1, False),
    (1280, 800, 2, False),
    DESKTOP,
]

# Keys besides the access keys: (key, code, Windows key code, text typed).
KEYS = ([(c, "Key" + c.upper(), ord(c.upper()), c) for c in "abcdefghijklmnopqrstuvwxyz"]
        + [(d, "Digit" + d, ord(d), d) for d in "0123456789"]
        + [("Enter", "Enter", 13, "\r"), (" ", "Space", 32, " "), ("Escape", "Escape", 27, ""),
           ("Tab", "Tab", 9, ""), ("Backspace", "Backspace", 8, ""), ("ArrowLeft", "ArrowLeft", 37, ""),
           ("ArrowUp", "ArrowUp", 38, ""), ("ArrowRight", "ArrowRight", 39, ""),
           ("ArrowDown", "ArrowDown", 40, ""), ("F1", "F1", 112, "")])
ALT, SHIFT = 1, 8

# Finds the program's memory as the loader instantiates it, however it does.
NOTE_MEMORY = """
window.vantorMemories = [];
for (const name of ["instantiate", "instantiateStreaming"]) {
  const made = WebAssembly[name];
  WebAssembly[name] = async function () {
    const result = await made.apply(this, arguments);
    // Exported by the program, or handed to it among its imports.
    const places = [(result.instance || result).exports, ...Object.values(arguments[1] || {})];
    for (const place of places)
      for (const value of Object.values(place))
        if (value instanceof WebAssembly.Memory && !vantorMemories.includes(value)) vantorMemories.push(value);
    return result;
  };
}
"""

# Each change of the page's visibility, as the page hears it.
NOTE_VISIBILITY = """
window.vantorVisibility = [];
document.addEventListener("visibilitychange", () => vantorVisibility.push(document.visibilityState));
"""

MIB = 1024 * 1024


class Monkey:
    """Random input to one tab, chosen by a seeded generator; each step is logged."""

    def __init__(self, page, table, layout, seed):
        self.page, self.table, self.layout = page, table, layout
        self.random = random.Random(seed)
        self.log = []
        self.screen = DESKTOP
        self.hidden = 0
        self.steps = [(30, self.tap), (30, self.click), (6, self.drag), (15, self.access_key),
                      (15, self.key), (6, self.resize), (3, self.hide_and_show)]

    def note(self, text):
        self.log.append(text)

    def step(self):
        weights, steps = zip(*self.steps)
        self.random.choices(steps, weights)[0]()
        self.page.pump(self.random.uniform(0.02, 0.3))

    def point(self):
        """Anywhere on the page, or on one of the table's controls: the slots, Start, New game."""
        if self.random.random() < 0.5:
            width, height = self.screen[:2]
            return self.random.uniform(0, width - 1), self.random.uniform(0, height - 1)
        w, h = self.layout["slot_size"]
        controls = [(x + w / 2, y + h / 2) for x, y in self.layout["slots"]]
        controls += [self.layout["start"], self.layout["new_game"][:2]]
        x, y = self.random.choice(controls)
        self.table.place()
        return self.table.origin[0] + x, self.table.origin[1] + y

    def tap(self):
        x, y = self.point()
        self.note("tap %.0f,%.0f" % (x, y))
        tap(self.page, x, y)

    def click(self):
        x, y = self.point()
        button = self.random.choice(["left"] * 6 + ["right", "middle"])
        count = self.random.choice([1, 1, 1, 2])
        self.note("click %s x%d %.0f,%.0f" % (button, count, x, y))
        click(self.page, x, y, button, count)

    def drag(self):
        (x, y), (x1, y1) = self.point(), self.point()
        self.note("drag %.0f,%.0f to %.0f,%.0f" % (x, y, x1, y1))
        send = self.page.send
        send("Input.dispatchMouseEvent", type="mousePressed", button="left", buttons=1, clickCount=1, x=x, y=y)
        for i in range(1, 5):
            send("Input.dispatchMouseEvent", type="mouseMoved", button="left", buttons=1,
                 x=x + (x1 - x) * i / 4, y=y + (y1 - y) * i / 4)
        send("Input.dispatchMouseEvent", type="mouseReleased", button="left", buttons=0, clickCount=1, x=x1, y=y1)

    def access_key(self):
        letter = self.random.choice("sqn")
        self.note("Alt+" + letter.upper())
        self.table.alt_key(letter)

    def key(self):
        key, code, number, text = self.random.choice(KEYS)
        modifiers = self.random.choice([0, 0, 0, SHIFT, ALT])
        self.note("key %r modifiers %d" % (key, modifiers))
        typed = {"text": text.upper() if modifiers == SHIFT else text} if text and modifiers != ALT else {}
        common = {"key": key, "code": code, "windowsVirtualKeyCode": number, "modifiers": modifiers}
        self.page.send("Input.dispatchKeyEvent", type="keyDown" if typed else "rawKeyDown", **typed, **common)
        self.page.send("Input.dispatchKeyEvent", type="keyUp", **common)

    def resize(self, screen=None, turned=None):
        screen = screen or self.random.choice(SCREENS)
        turned = self.random.random() < 0.5 if turned is None else turned
        width, height, ratio, mobile = screen
        if turned:
            width, height = height, width
        self.screen = (width, height, ratio, mobile)
        landscape = width > height
        self.note("screen %dx%d at %d%s" % (width, height, ratio, ", mobile" if mobile else ""))
        self.page.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                       deviceScaleFactor=ratio, mobile=mobile, screenOrientation={
                           "type": "landscapePrimary" if landscape else "portraitPrimary",
                           "angle": 90 if landscape and mobile else 0})
        self.page.send("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=5)

    def visibility(self):
        return self.page.evaluate("document.visibilityState")

    def hide_and_show(self):
        """Hides the tab behind another, which the browser may also freeze, or minimises its
        window; then shows it again."""
        how = self.random.choice(["another tab", "another tab, frozen", "minimised"])
        self.note("hidden: " + how)
        page = self.page
        # An emulated focus keeps the page visible too.
        page.send("Emulation.setFocusEmulationEnabled", enabled=False)
        if how == "minimised":
            window = page.send("Browser.getWindowForTarget")["windowId"]
            page.send("Browser.setWindowBounds", windowId=window, bounds={"windowState": "minimized"})
        else:
            me = page.send("Target.getTargetInfo")["targetInfo"]["targetId"]
            other = page.send("Target.createTarget", url="about:blank")["targetId"]
            page.send("Target.activateTarget", targetId=other)
        check(page.wait_for(lambda: self.visibility() == "hidden", 5), "the tab did not hide (%s)" % how)
        if how.endswith("frozen"):
            page.send("Page.setWebLifecycleState", state="frozen")
        page.pump(self.random.uniform(0.2, 3))
        if how.endswith("frozen"):
            page.send("Page.setWebLifecycleState", state="active")
        if how == "minimised":
            page.send("Browser.setWindowBounds", windowId=window, bounds={"windowState": "normal"})
        else:
            page.send("Target.activateTarget", targetId=me)
            page.send("Target.closeTarget", targetId=other)
        check(page.wait_for(lambda: self.visibility() == "visible", 5), "the tab did not show (%s)" % how)
        page.send("Emulation.setFocusEmulationEnabled", enabled=True)
        self.hidden += 1


def program_memory(page):
    """The bytes of the program's memory, which grows and never shrinks."""
    return page.evaluate("vantorMemories.reduce((sum, m) => sum + m.buffer.byteLength, 0)")


def memory(page):
    """The page's JavaScript heap and the program's memory, in bytes, after a garbage collection."""
    page.send("HeapProfiler.collectGarbage")
    metrics = {m["name"]: m["value"] for m in page.send("Performance.getMetrics")["metrics"]}
    return metrics["JSHeapUsedSize"], program_memory(page)


def troubles(page):
    """What went wrong on the page so far: the console's complaints, and what its policy refused."""
    return console_complaints(page) + ["refused: " + r for r in refused(page)]


def still_plays(monkey, table, layout, art):
    """At a desktop's size, Alt+Q and Alt+N end whatever game the monkey left for a fresh deck,
    and Start lays the add card on slot 0, as a game's start does."""
    page = monkey.page
    monkey.resize(DESKTOP, turned=False)
    page.pump(0.5)
    table.place()
    table.alt_key("q")
    # In the browser the New game button that Alt+Q shows hears its access key only a moment later
    # (an Alt+N 50 ms after Alt+Q is lost, 300 ms after is heard), so Alt+N is pressed until the
    # deck is back.
    deck = lambda: table.screenshot() and all(table.slot_shows(card, art.face(card)) for card in range(52))
    check(page.wait_for(lambda: deck() or table.alt_key("n"), 10, step=0.3),
          "after Alt+Q and Alt+N the table does not show the deck in card order")
    table.click(*layout["start"])
    check(table.wait_for_slot(0, art.add_card()), "Start Playing did not lay the add card on slot 0")


def grew(before, after):
    """Whether memory grew clearly: by more than half again and 32 MiB besides, which neither the
    collector's timing nor a larger screen's pictures reach."""
    return after > before * 1.5 + 32 * MIB


def run(folder, layout, art, artifacts, seconds, seed):
    with browser.serve(folder) as address, browser.chromium() as page:
        table = Table(page, layout, art, 1, artifacts, "monkey")
        monkey = Monkey(page, table, layout, seed)
        try:
            for script in (NOTE_REFUSALS, NOTE_MEMORY, NOTE_VISIBILITY):
                page.send("Page.addScriptToEvaluateOnNewDocument", source=script)
            page.send("Performance.enable")
            page.send("Emulation.setFocusEmulationEnabled", enabled=True)
            page.send("Page.navigate", url=address)
            check(page.wait_for(lambda: notice(page) is None, 60), "the game did not start: %s" % notice(page))
            check(page.evaluate("vantorMemories.length") > 0, "the program's memory is not to be found")

            # The warm-up: every screen once, each way up, and some play on each.
            for screen in SCREENS:
                for turned in (False, True):
                    monkey.resize(screen, turned)
                    for _ in range(10):
                        monkey.step()
            monkey.hide_and_show()
            warm = memory(page)
            print("ok - warmed up: JS heap %.1f MiB, program memory %.1f MiB" % (warm[0] / MIB, warm[1] / MIB))

            end = time.monotonic() + seconds
            steps = 0
            while time.monotonic() < end:
                monkey.step()
                steps += 1
                if steps % 50 == 0:
                    monkey.note("program memory %d" % program_memory(page))
                    found = troubles(page)
                    check(not found, "after step %d (%s):\n  %s" % (steps, monkey.log[-1], "\n  ".join(found)))
            print("ok - %d random steps in %d s, the tab hidden %d times" % (steps, seconds, monkey.hidden))
            heard = page.evaluate("vantorVisibility")
            check(heard.count("hidden") == monkey.hidden and heard.count("visible") == monkey.hidden,
                  "the page heard its visibility change %s, not %d times each way" % (heard, monkey.hidden))

            final = memory(page)
            print("ok - at the end: JS heap %.1f MiB, program memory %.1f MiB" % (final[0] / MIB, final[1] / MIB))
            check(not grew(warm[0], final[0]), "the JS heap grew from %d to %d bytes" % (warm[0], final[0]))
            check(not grew(warm[1], final[1]), "the program's memory grew from %d to %d bytes" % (warm[1], final[1]))

            still_plays(monkey, table, layout, art)
            found = troubles(page)
            check(not found, "the page complains:\n  " + "\n  ".join(found))
            print("ok - nothing on the console, nothing refused, and Start still starts a game")
        finally:
            keep_page(page, artifacts, "monkey-last")
            with open(os.path.join(artifacts, "monkey.log"), "w") as file:
                file.write("seed %d\n%s\n" % (seed, "\n".join(monkey.log)))


def main():
    if len(sys.argv) not in (6, 7, 8):
        sys.exit(__doc__)
    zip_path, picture_file, assets, layout_script, artifacts = sys.argv[1:6]
    seconds = int(sys.argv[6] if len(sys.argv) > 6 else os.environ.get("VANTOR_MONKEY_SECONDS", 180))
    seed = sys.argv[7] if len(sys.argv) > 7 else os.environ.get("VANTOR_MONKEY_SEED")
    seed = int(seed) if seed else random.SystemRandom().randrange(2 ** 32)
    print("seed %d (VANTOR_MONKEY_SEED=%d replays the monkey's choices)" % (seed, seed))
    for tool in ("convert", "identify"):
        if shutil.which(tool) is None:
            print("SKIP: %s is not installed" % tool)
            return 77
    if not os.access(browser.CHROMIUM, os.X_OK):
        print("SKIP: %s is not installed" % browser.CHROMIUM)
        return 77
    os.makedirs(artifacts, exist_ok=True)
    try:
        with browser.unpacked(zip_path) as folder:
            run(folder, read_layout(layout_script), Artwork(picture_file, assets, 1), artifacts, seconds, seed)
    except Failure as failure:
        print("FAIL: %s (seed %d)" % (failure, seed))
        return 1
    print("all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
