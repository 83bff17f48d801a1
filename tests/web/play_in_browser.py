#!/usr/bin/env python3
"""Plays the game as a player gets it for the browser: the zip unpacked, served on 127.0.0.1 and
opened in headless Chromium, at device pixel ratio 1 by mouse and at 2 by touch. The deck shows in card order, face by
face as the picture files hold them; input while the program loads and a click on a slot before
the game starts change nothing; Start Playing lays the add card on slot 0, four deals lay four
cards, and the three access keys quit, lay out the deck again and start. Throughout, nothing is
written to the console, nothing is requested from another host, nothing is stored and the page's
security policy, which lets no string run as code, refuses nothing. A page
opened as a file, or in a browser without WebAssembly or WebGL, says what it needs. Screenshots of
each step are kept in the artifact folder.

Usage: play_in_browser.py ZIP PICTURE-FILE-TOOL ASSETS-DIR LAYOUT-SCRIPT ARTIFACT-DIR
"""

import base64
import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # the modules beside it stay as the source tree has them
try:
    import browser
except ImportError as missing:
    print("SKIP: %s" % missing)
    sys.exit(77)
from pictures import Picture

TABLE = (957, 684)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def read_layout(script):
    """The table's places as the desktop tests know them (tests/e2e/x_server.sh)."""
    lines = subprocess.run(
        ["bash", "-c", 'source "$1"; for k in $(seq 0 51); do slot_corner "$k"; '
         'echo "$slot_x $slot_y"; done; echo "$slot_width $slot_height"; '
         'echo "$start_button_x $start_button_y"; echo "$new_game_x $new_game_y $new_game_colour"',
         "layout", script], capture_output=True, text=True, check=True).stdout.splitlines()
    rows = [line.split() for line in lines]
    return {
        "slots": [(int(x), int(y)) for x, y in rows[:52]],
        "slot_size": tuple(int(n) for n in rows[52]),
        "start": tuple(int(n) for n in rows[53]),
        "new_game": (int(rows[54][0]), int(rows[54][1]), rows[54][2].upper()),
    }


class Artwork:
    """The picture files the table must show, at one scale."""

    def __init__(self, picture_file, assets, scale):
        self.picture_file, self.assets, self.scale = picture_file, assets, scale
        self.cache = {}

    def _load(self, *what):
        if what not in self.cache:
            name = subprocess.run([self.picture_file, *what, str(self.scale)], capture_output=True,
                                  text=True, check=True).stdout.strip()
            self.cache[what] = Picture.load(os.path.join(self.assets, name))
        return self.cache[what]

    def face(self, card):
        return self._load("face", str(card))

    def add_card(self):
        return self._load("addcard")


class Table:
    """The game's table in one tab: where it stands, what it shows, and a player's input."""

    def __init__(self, page, layout, art, ratio, artifacts, prefix, touch=False):
        self.page, self.layout, self.art, self.ratio = page, layout, art, ratio
        self.artifacts, self.prefix, self.touch = artifacts, prefix, touch
        self.origin = None
        self.shot = None

    def place(self):
        rect = self.page.evaluate(
            "(() => { const r = document.getElementById('screen').getBoundingClientRect();"
            " return [r.x, r.y, r.width, r.height, innerWidth, innerHeight]; })()")
        self.origin = (rect[0], rect[1])
        # The page shrinks the table's place in a window smaller than the table.
        self.shrunk = rect[2] / TABLE[0]
        return rect

    def screenshot(self):
        x, y = self.origin
        data = self.page.send("Page.captureScreenshot", format="png", clip={
            "x": x, "y": y, "width": TABLE[0], "height": TABLE[1], "scale": 1})["data"]
        self.png = base64.b64decode(data)
        self.shot = Picture.read(self.png)
        return self.shot

    def keep(self, name):
        with open(os.path.join(self.artifacts, "%s-%s.png" % (self.prefix, name)), "wb") as file:
            file.write(self.png)

    def slot(self, k):
        x, y = self.layout["slots"][k]
        w, h = self.layout["slot_size"]
        r = self.ratio
        return self.shot.crop(x * r, y * r, w * r, h * r)

    def slot_shows(self, k, picture):
        return self.slot(k).agrees_with(picture)

    def fresh_slot_shows(self, k, picture):
        self.screenshot()
        return self.slot_shows(k, picture)

    def wait_for_slot(self, k, picture, seconds=10):
        return self.page.wait_for(lambda: self.fresh_slot_shows(k, picture), seconds)

    def pixel(self, x, y):
        return self.shot.colour(x * self.ratio, y * self.ratio)

    def dealt_face(self, k):
        """The card whose face slot k shows, or None."""
        return next((card for card in range(52) if self.slot_shows(k, self.art.face(card))), None)

    def click(self, x, y, held=0):
        """A click, or on a touch screen a tap (a press held so many seconds), at a point of the
        table, in its own pixels."""
        at = (self.origin[0] + x * self.shrunk, self.origin[1] + y * self.shrunk)
        if self.touch:
            tap(self.page, *at, held=held)
        else:
            click(self.page, *at)

    def click_slot(self, k, held=0):
        x, y = self.layout["slots"][k]
        w, h = self.layout["slot_size"]
        self.click(x + w // 2, y + h // 2, held)

    def alt_key(self, letter):
        alt = {"key": "Alt", "code": "AltLeft", "windowsVirtualKeyCode": 18}
        key = {"key": letter, "code": "Key" + letter.upper(),
               "windowsVirtualKeyCode": ord(letter.upper())}
        send = self.page.send
        send("Input.dispatchKeyEvent", type="rawKeyDown", modifiers=1, **alt)
        send("Input.dispatchKeyEvent", type="rawKeyDown", modifiers=1, **key)
        send("Input.dispatchKeyEvent", type="keyUp", modifiers=1, **key)
        send("Input.dispatchKeyEvent", type="keyUp", modifiers=0, **alt)


def tap(page, x, y, held=0):
    """A tap at a point of the page, in CSS pixels; a long press, held so many seconds."""
    page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    if held:
        page.pump(held)
    page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def click(page, x, y, button="left", count=1):
    """A click, or with a count of 2 a double click, at a point of the page, in CSS pixels."""
    page.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
    buttons = {"left": 1, "right": 2, "middle": 4}[button]
    for kind in ("mousePressed", "mouseReleased"):
        page.send("Input.dispatchMouseEvent", type=kind, button=button, buttons=buttons,
                  clickCount=count, x=x, y=y)


# Counts what the page asks the browser to wake it for: animation frames and timers.
COUNT_WAKE_UPS = """
window.vantorWakeUps = 0;
for (const name of ["requestAnimationFrame", "setTimeout", "setInterval"]) {
  const asked = window[name];
  window[name] = function () { window.vantorWakeUps++; return asked.apply(this, arguments); };
}
"""


# Keeps what the page's Content-Security-Policy refused, as the page itself hears of it.
NOTE_REFUSALS = """
window.vantorRefused = [];
document.addEventListener("securitypolicyviolation", event => vantorRefused.push(
  event.effectiveDirective + " refused " + (event.blockedURI || "inline") + " in " + event.sourceFile));
"""


def refused(page):
    """What the page's Content-Security-Policy refused since the page opened."""
    return page.evaluate("vantorRefused")


def notice(page):
    """What the notice over the table says; None once it is gone, "" before the page is there."""
    return page.evaluate("(() => { const n = document.getElementById('notice');"
                         " return !n ? '' : n.hidden ? null : n.innerText; })()")


def loading_progress(page):
    """The progress bar's value and end, both 0 before the page is there."""
    return page.evaluate("(() => { const p = document.getElementById('progress');"
                         " return p ? [p.value, p.max] : [0, 0]; })()")


def nothing_kept(page):
    """What the page holds in any of the browser's stores; empty when it keeps nothing."""
    kept = page.evaluate("""(async () => {
        const kept = [];
        if (document.cookie) kept.push('cookies: ' + document.cookie);
        if (localStorage.length) kept.push(localStorage.length + ' local storage entries');
        if (sessionStorage.length) kept.push(sessionStorage.length + ' session storage entries');
        for (const db of await indexedDB.databases()) kept.push('IndexedDB ' + db.name);
        for (const cache of await caches.keys()) kept.push('cache ' + cache);
        if ((await navigator.serviceWorker.getRegistrations()).length) kept.push('a service worker');
        return kept; })()""")
    kept += ["cookie " + c["name"] for c in page.send("Network.getCookies")["cookies"]]
    return kept


def console_complaints(page):
    """Errors on the console, the program's warnings, uncaught exceptions and failed loads."""
    found = []
    for call in page.named("Runtime.consoleAPICalled"):
        if call["type"] in ("error", "warning", "assert"):
            found.append(call["type"] + ": " + " ".join(
                str(a.get("value", a.get("description", ""))) for a in call["args"]))
    for thrown in page.named("Runtime.exceptionThrown"):
        details = thrown["exceptionDetails"]
        found.append("exception: " + details.get("exception", {}).get("description", details["text"]))
    # The browser's own warnings are left out: its GL driver warns of the stall each screenshot
    # of a WebGL canvas causes.
    for entry in page.named("Log.entryAdded"):
        if entry["entry"]["level"] == "error":
            found.append("log: " + entry["entry"]["text"] + " " + entry["entry"].get("url", ""))
    for response in page.named("Network.responseReceived"):
        if response["response"]["status"] >= 400:
            found.append("%d for %s" % (response["response"]["status"], response["response"]["url"]))
    return found


def foreign_requests(page, address):
    urls = [request["request"]["url"] for request in page.named("Network.requestWillBeSent")]
    return [url for url in urls if not url.startswith((address, "data:", "blob:"))]


def keep_page(page, artifacts, name):
    """Keeps a screenshot of the whole page as ARTIFACTS/NAME.png."""
    shot = page.send("Page.captureScreenshot", format="png")["data"]
    with open(os.path.join(artifacts, name + ".png"), "wb") as file:
        file.write(base64.b64decode(shot))


def play(folder, layout, art, ratio, touch, artifacts, icon):
    """One game at one device pixel ratio, by clicks or on a touch screen by taps; prints a line
    per step that passed."""
    prefix = "dpr%d" % ratio
    click = "tap" if touch else "click"
    with browser.serve(folder) as address, browser.chromium(ratio) as page:
        table = Table(page, layout, art, ratio, artifacts, prefix, touch)
        if touch:
            page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.send("Emulation.setFocusEmulationEnabled", enabled=True)
        page.send("Page.addScriptToEvaluateOnNewDocument", source=COUNT_WAKE_UPS)
        page.send("Page.addScriptToEvaluateOnNewDocument", source=NOTE_REFUSALS)
        # A slow line, so that the program is still arriving while the player acts.
        page.send("Network.emulateNetworkConditions", offline=False, latency=0,
                  downloadThroughput=4 * 1024 * 1024, uploadThroughput=-1)
        page.send("Page.navigate", url=address)
        check(page.wait_for(lambda: loading_progress(page)[0] > 0, 20),
              "the progress bar does not move while the program arrives")
        table.place()
        start_x, start_y = layout["start"]
        table.click(start_x, start_y)
        table.click_slot(0)
        table.alt_key("s")
        value, most = loading_progress(page)
        check(notice(page) is not None and value < most,
              "the program arrived before the input meant for its loading")
        keep_page(page, artifacts, prefix + "-loading")
        print("ok - the progress bar shows %d of %d bytes while the player %ss and presses Alt+S"
              % (value, most, click))
        page.send("Network.emulateNetworkConditions", offline=False, latency=0,
                  downloadThroughput=-1, uploadThroughput=-1)
        check(page.wait_for(lambda: notice(page) is None, 60),
              "the game did not start: %s" % notice(page))

        check(page.evaluate("document.title") == "Vantor Solitaire II", "the page's title is wrong")
        x, y, width, height, inner_width, inner_height = table.place()
        check((width, height) == TABLE, "the table measures %gx%g CSS pixels" % (width, height))
        check(abs(x - (inner_width - width) / 2) <= 0.5 and abs(y - (inner_height - height) / 2) <= 0.5,
              "the table is not centred: at %g,%g in %gx%g" % (x, y, inner_width, inner_height))
        page_shot = Picture.read(base64.b64decode(page.send("Page.captureScreenshot", format="png")["data"]))
        check(page_shot.colour(2, 2) == "#000000", "the page is not black around the table")
        served_icon = page.evaluate("fetch(document.querySelector('link[rel=icon]').href)"
                                    ".then(r => r.arrayBuffer()).then(b => b.byteLength)")
        check(served_icon == os.path.getsize(icon), "the page's icon is not the game's")
        print("ok - the page is titled, has the game's icon and a black %dx%d table centred" % TABLE)

        # The opening screen: the deck in card order, as the picture files hold it, input taken
        # while loading having changed nothing.
        check(table.wait_for_slot(0, art.face(0), 20), "slot 0 does not show the ace of hearts")
        for card in range(52):
            check(table.slot_shows(card, art.face(card)), "slot %d does not show card %d" % (card, card))
        check(table.pixel(4, 4) == "#000000", "the table is not black")
        table.keep("opening")
        print("ok - the 52 faces show in card order at %dx, as the picture files draw them" % ratio)

        # The opening screen runs no timer of the game's, so the page sleeps.
        page.pump(1)
        wake_ups = page.evaluate("vantorWakeUps")
        page.pump(2)
        check(page.evaluate("vantorWakeUps") == wake_ups,
              "the idle opening screen asked for %d wake-ups in 2 s"
              % (page.evaluate("vantorWakeUps") - wake_ups))
        print("ok - idle on the opening screen, the page asks for no frame and no timer")

        before = table.shot.pixels
        table.click_slot(5)
        page.pump(0.5)
        check(table.screenshot().pixels == before, "a %s on a slot before Start changed the table" % click)
        print("ok - a %s on a slot before Start changes nothing" % click)

        table.click(start_x, start_y)
        check(table.wait_for_slot(0, art.add_card()), "Start Playing did not lay the add card on slot 0")
        table.keep("playing")
        print("ok - a %s on Start Playing lays the add card on slot 0" % click)

        dealt = []
        for slot in range(4):
            table.click_slot(slot)
            check(table.wait_for_slot(slot + 1, art.add_card()),
                  "deal %d did not move the add card on" % (slot + 1))
            dealt.append(table.dealt_face(slot))
            check(dealt[-1] is not None, "slot %d shows no card after its deal" % slot)
        check(len(set(dealt)) == 4, "the four deals laid %s" % dealt)
        table.keep("dealt")
        print("ok - four %ss on the add card lay four cards: %s" % (click, dealt))

        new_x, new_y, orange = layout["new_game"]
        table.alt_key("q")
        check(page.wait_for(lambda: table.screenshot() and table.pixel(new_x, new_y) == orange),
              "Alt+Q did not offer New game")
        table.keep("quit")
        table.alt_key("n")
        # The deck is laid out in one event, which the browser may paint over more than one frame.
        deck = lambda: table.screenshot() and all(table.slot_shows(card, art.face(card)) for card in range(52))
        if not page.wait_for(deck):
            missing = [card for card in range(52) if not table.slot_shows(card, art.face(card))]
            raise Failure("after Alt+N slots %s do not show their cards" % missing)
        table.alt_key("s")
        check(table.wait_for_slot(0, art.add_card()), "Alt+S did not start a game")
        print("ok - Alt+Q offers New game, Alt+N lays out the deck again, Alt+S starts")

        page.pump(0.5)
        complaints = console_complaints(page)
        check(not complaints, "the console says:\n  " + "\n  ".join(complaints))
        foreign = foreign_requests(page, address)
        check(not foreign, "requests to other hosts: %s" % foreign)
        kept = nothing_kept(page)
        check(not kept, "the page keeps %s" % ", ".join(kept))
        check(not refused(page), "the page's security policy refused %s" % refused(page))
        # From a task of the page's own: what DevTools evaluates itself the policy lets through.
        made = page.evaluate("new Promise(done => setTimeout(() => {"
                             " try { done(new Function('return 1')()); } catch (e) { done(e.name); } }))")
        check(made == "EvalError", "the page's security policy lets a string run as code: %s" % made)
        print("ok - nothing on the console, no request to another host, nothing stored, nothing "
              "refused by the page's security policy, which runs no string as code")


def says_what_it_needs(folder, artifacts, name, needed, url_of=lambda address: address, flags=(),
                       prelude=None):
    """A page that cannot run the game names what it lacks instead of staying blank. The browser
    lacks something by its flags, or by a prelude run before the page's own scripts."""
    with browser.serve(folder) as address, browser.chromium(flags=flags) as page:
        if prelude:
            page.send("Page.addScriptToEvaluateOnNewDocument", source=prelude)
        page.send("Page.navigate", url=url_of(address))
        check(page.wait_for(lambda: needed in (notice(page) or ""), 20),
              "%s: the page says %r, not what it needs (%s)" % (name, notice(page), needed))
        keep_page(page, artifacts, "needs-" + name)
        print("ok - %s: %s" % (name, notice(page)))


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    zip_path, picture_file, assets, layout_script, artifacts = sys.argv[1:]
    for tool in ("convert", "identify"):
        if shutil.which(tool) is None:
            print("SKIP: %s is not installed" % tool)
            sys.exit(77)
    if not os.access(browser.CHROMIUM, os.X_OK):
        print("SKIP: %s is not installed" % browser.CHROMIUM)
        sys.exit(77)
    os.makedirs(artifacts, exist_ok=True)
    for old in os.listdir(artifacts):
        os.remove(os.path.join(artifacts, old))
    layout = read_layout(layout_script)
    icon = os.path.join(assets, "icon", "vantor.ico")
    with browser.unpacked(zip_path) as folder:
        try:
            # A desktop's screen by mouse, and a phone's or tablet's denser one by touch.
            for ratio, touch in ((1, False), (2, True)):
                play(folder, layout, Artwork(picture_file, assets, ratio), ratio, touch, artifacts, icon)
            says_what_it_needs(folder, artifacts, "file", "web server",
                               url_of=lambda _: "file://%s/index.html" % folder)
            says_what_it_needs(folder, artifacts, "no-webassembly", "WebAssembly",
                               prelude="delete globalThis.WebAssembly;")
            says_what_it_needs(folder, artifacts, "no-webgl", "WebGL", flags=["--disable-webgl"])
        except Failure as failure:
            print("FAIL: %s" % failure)
            sys.exit(1)
    print("all passed")


if __name__ == "__main__":
    main()
