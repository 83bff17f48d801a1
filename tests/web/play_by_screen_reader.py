#!/usr/bin/env python3
"""Plays the game for the browser as a screen reader does: through Chromium's accessibility tree
(what assistive technology reads, here through the DevTools protocol), never by the mouse. Every
control is found by the name the desktop gives it and pressed as its element; after each press the
table must have changed as a click would change it, and the page's live region must have said the
desktop's sentence once. While the program loads the tree holds none of the game's controls;
pressing a slot while it is disabled changes nothing; a name is read as text, never as HTML; and
after a click on the page's margin the access keys still reach the game.

Usage: play_by_screen_reader.py ZIP PICTURE-FILE-TOOL ASSETS-DIR LAYOUT-SCRIPT ARTIFACT-DIR
"""

import os
import re
import sys

sys.dont_write_bytecode = True
try:
    import browser
except ImportError as missing:
    print("SKIP: %s" % missing)
    sys.exit(77)
from play_in_browser import Artwork, Failure, Table, check, read_layout

NUMBERS = ["Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack",
           "Queen", "King"]
SUITS = ["hearts", "clubs", "diamonds", "spades"]
CARD = r"(%s) of (%s)" % ("|".join(NUMBERS), "|".join(SUITS))

# Each text the live region is given.
LISTEN = """
window.vantorHeard = [];
new MutationObserver(records => {
  for (const record of records)
    for (const node of record.addedNodes) vantorHeard.push(node.textContent);
}).observe(document.getElementById('news'), {childList: true, characterData: true, subtree: true});
"""


def card_index(name):
    number, suit = re.match(CARD, name).groups()
    return SUITS.index(suit) * 13 + NUMBERS.index(number)


class Reader:
    """What a screen reader has of the page: its buttons by name, its live region's news."""

    def __init__(self, page):
        self.page = page

    def nodes(self):
        return self.page.send("Accessibility.getFullAXTree")["nodes"]

    def buttons(self):
        """Each button a reader can reach (not hidden), by name: its element's node."""
        found = {}
        for node in self.nodes():
            if node.get("ignored") or node.get("role", {}).get("value") != "button":
                continue
            found.setdefault(node.get("name", {}).get("value", ""), []).append(node["backendDOMNodeId"])
        return found

    def button(self, name):
        named = self.buttons().get(name, [])
        check(len(named) == 1, "%d buttons are named %r" % (len(named), name))
        return named[0]

    def wait_for_button(self, pattern):
        """The name of the first button whose name matches, once one does."""
        found = []

        def there():
            found[:] = [name for name in self.buttons() if re.fullmatch(pattern, name)]
            return bool(found)
        check(self.page.wait_for(there, 10), "no button is named like %r" % pattern)
        return found[0]

    def corner(self, name):
        """Where the element of the button so named stands on the page."""
        box = self.page.send("DOM.getBoxModel", backendNodeId=self.button(name))["model"]["content"]
        return round(box[0]), round(box[1])

    def press(self, name):
        """Presses the element of the button so named, as a screen reader's click does."""
        target = self.page.send("DOM.resolveNode", backendNodeId=self.button(name))["object"]
        self.page.send("Runtime.callFunctionOn", objectId=target["objectId"],
                       functionDeclaration="function () { this.click(); }")

    def news(self, sentences, what):
        """Waits for the live region to say these sentences, once, and nothing else; returns
        what it said."""
        self.page.wait_for(lambda: self.page.evaluate("vantorHeard.length"), 10)
        self.page.pump(0.3)
        heard = self.page.evaluate("vantorHeard.splice(0)")
        said = " ".join(sentences)
        check(len(heard) == 1 and re.fullmatch(said + "\u00a0?", heard[0]),
              "%s: the live region said %r, not %r once" % (what, heard, said))
        return heard[0].rstrip("\u00a0")


def play(folder, layout, art, artifacts):
    with browser.serve(folder) as address, browser.chromium() as page:
        reader = Reader(page)
        page.send("Accessibility.enable")
        page.send("DOM.enable")
        # The program is held back, so that the page is seen while it loads.
        page.send("Fetch.enable", patterns=[{"urlPattern": "*.wasm"}])
        page.send("Page.navigate", url=address)
        check(page.wait_for(lambda: page.named("Fetch.requestPaused"), 20), "the program was never asked for")
        page.wait_for(lambda: page.evaluate("document.readyState") == "complete", 10)
        page.evaluate(LISTEN)
        check(not (set(reader.buttons()) & {"Start Playing", "Quit", "New game"}),
              "the game's buttons are there before the program has loaded")
        page.send("Fetch.continueRequest", requestId=page.named("Fetch.requestPaused")[0]["requestId"])
        page.send("Fetch.disable")

        reader.wait_for_button("Start Playing")
        table = Table(page, layout, art, 1, artifacts, "screen-reader")
        table.place()
        log = [n for n in reader.nodes() if n.get("role", {}).get("value") == "log"]
        check(len(log) == 1, "the page has %d live logs, not one" % len(log))
        names = sorted(reader.buttons())
        slots = [name for name in names if re.fullmatch(CARD, name)]
        check(len(slots) == 52, "the opening screen's deck is %d slot buttons, not 52" % len(slots))
        print("ok - the opening screen: Start Playing and the 52 slots of the deck, by their names")

        # A slot is disabled until the game starts: pressing it is no click.
        before = table.screenshot().pixels
        reader.press(slots[0])
        page.pump(0.5)
        check(table.screenshot().pixels == before and not page.evaluate("vantorHeard.length"),
              "pressing a disabled slot changed the table")
        print("ok - pressing a disabled slot changes nothing")

        reader.press("Start Playing")
        reader.news([r"Game started\."], "Start Playing")
        check(table.wait_for_slot(0, art.add_card()), "Start Playing laid no add card on slot 0")
        reader.wait_for_button("Add card")
        add_card_at = reader.corner("Add card")
        print("ok - Start Playing: \"Game started.\", the add card on slot 1")

        reader.press("Add card")
        dealt = reader.news([CARD + r" dealt to slot 1, no pile can move\."], "the first deal")
        first = dealt.split(" dealt")[0]
        check(table.wait_for_slot(0, art.face(card_index(first))), "slot 1 does not show the %s" % first)
        reader.wait_for_button(re.escape(first) + ", 1 card")
        print("ok - a deal: %r, its face on slot 1" % dealt)
        # A reader that goes by position finds the add card where it now stands, a slot on.
        step = [b - a for a, b in zip(layout["slots"][0], layout["slots"][1])]
        moved = [b - a for a, b in zip(add_card_at, reader.corner("Add card"))]
        check(moved == step, "the add card's element moved by %s, not by one slot's %s" % (moved, step))

        # The bonus has banked points by now, so choosing a pile that cannot move costs some.
        reader.press(first + ", 1 card")
        reader.news([r"Penalty!", re.escape(first) + r" cannot move\."], "a pile that cannot move")
        print("ok - a pile that cannot move: \"Penalty!\" and why")

        for deal in range(2, 53):
            reader.press("Add card")
            dealt = reader.news([CARD + r" dealt to slot %d, (a move is possible|no pile can move)\." % deal],
                                "deal %d" % deal)
            if "a move is possible" in dealt:
                break
        else:
            raise Failure("the whole deck was dealt without a move")
        card = dealt.split(" dealt")[0]
        check(table.wait_for_slot(deal - 1, art.face(card_index(card))), "slot %d does not show the %s" % (deal, card))
        print("ok - deal %d: %r" % (deal, dealt))

        # The pile just dealt can move, or an earlier one can: a screen reader finds out by trying.
        movable = sorted((n for n in reader.buttons() if re.fullmatch(CARD + r", \d+ cards?", n)),
                         key=lambda n: n != card + ", 1 card")
        for source in movable:
            reader.press(source)
            said = page.wait_for(lambda: page.evaluate("vantorHeard.length"), 10) and \
                page.evaluate("vantorHeard.splice(0)")
            if said and " can go onto " in said[-1]:
                break
        else:
            raise Failure("no pile could move, though the game said one could")
        target = reader.wait_for_button(CARD + r", \d+ cards?, to here")
        target_card = target.split(",")[0]
        reader.press(target)
        moved = reader.news([re.escape(source.split(",")[0]) + " onto " + re.escape(target_card.lower()) +
                             r", \d+ cards\."], "the move")
        slot = [k for k in range(52) if table.fresh_slot_shows(k, art.face(card_index(source)))]
        check(slot, "the moved %s shows nowhere" % source.split(",")[0])
        print("ok - a move: %r" % moved)

        reader.press("Quit")
        reader.news([r"Game quit\. Final score \d+(, a new high score)?\."], "Quit")
        reader.wait_for_button("New game")
        print("ok - Quit: the final score, New game")
        table.screenshot()
        table.keep("quit")

        # A click on the page's margin takes the page's focus from the game; its keys still reach it.
        page.send("Input.dispatchMouseEvent", type="mousePressed", x=5, y=5, button="left", buttons=1, clickCount=1)
        page.send("Input.dispatchMouseEvent", type="mouseReleased", x=5, y=5, button="left", buttons=1, clickCount=1)
        table.alt_key("n")
        reader.news([r"New game\. Start Playing begins it\."], "Alt+N after a click on the margin")
        table.alt_key("s")
        reader.news([r"Game started\."], "Alt+S after a click on the margin")
        table.alt_key("q")
        reader.news([r"Game quit\. Final score \d+(, a new high score)?\."], "Alt+Q after a click on the margin")
        print("ok - after a click on the margin, Alt+N, Alt+S and Alt+Q reach the game")

        # What Qt writes into a control's element as its name is text, whatever it holds.
        planted = "<b>Seven</b> & <i>eight</i>"
        target = page.send("DOM.resolveNode", backendNodeId=reader.button("New game"))["object"]
        page.send("Runtime.callFunctionOn", objectId=target["objectId"],
                  functionDeclaration="function (name) { this.innerHTML = name; }",
                  arguments=[{"value": planted}])
        check(reader.buttons().get(planted), "a name with markup was not read as its text")
        print("ok - a name with < and & is read as the text it is")


def main():
    zip_path, picture_file, assets, layout_script, artifacts = sys.argv[1:6]
    os.makedirs(artifacts, exist_ok=True)
    if not os.access(browser.CHROMIUM, os.X_OK):
        print("SKIP: %s is not installed" % browser.CHROMIUM)
        return 77
    try:
        with browser.unpacked(zip_path) as folder:
            play(folder, read_layout(layout_script), Artwork(picture_file, assets, 1), artifacts)
    except Failure as failure:
        print("FAIL: %s" % failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
