#!/usr/bin/env python3
"""Plays the game for the browser with Orca reading Chromium, as an Orca user does.

The zip is unpacked and served on 127.0.0.1; Chromium shows the page in a window of its own, its
accessibility on, and Orca reads it. The player has what the desktop's Orca player has
(tests/e2e/orca_player.py): Orca's flat review, its click on the reviewed item and the game's
access keys, and hears Orca's debug output. It checks that the page's title is read, that the
start and the first deal are told, that a pile that cannot move brings "Penalty!", that a move can
be made and is told, and that each of those was said once.

Usage: orca_in_browser.py ZIP BUS-LAUNCHER-PID ORCA-LOG
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
import browser  # noqa: E402
from orca_player import (PATIENCE, Ears, Failure, Player, first_move, orca_version, piles,  # noqa: E402
                         start_orca, stop, wait_up_to, xdotool)


def start_page(address, profile, log):
    return subprocess.Popen(
        [browser.CHROMIUM, "--no-sandbox", "--no-first-run", "--no-default-browser-check",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--enable-unsafe-swiftshader", "--force-renderer-accessibility", "--test-type",
         "--user-data-dir=" + profile, "--window-size=1200,900", "--app=" + address],
        stdout=log, stderr=log)


def button_name(said):
    """The name in what Orca says of a button ("Start Playing push button.")."""
    return re.sub(r",? (push )?button\.?$", "", said)


class Reader(Player):
    """An Orca user in a page: Orca's browse mode, whose B key goes to the next button and says
    it, and Enter, which presses the button Orca stands on."""

    def next_button(self):
        self.ears.forget()
        xdotool("key", "b")
        said = self.ears.wait_for("the next button", r"button\.?$|^Wrapping", reviewed=None)
        return button_name(said.string)

    def top(self):
        xdotool("key", "ctrl+Home")
        self.settle()

    def buttons(self):
        """Each button's name, from the top of the page down, as Orca says it."""
        self.top()
        found = [self.next_button()]
        while len(found) < 70:
            name = self.next_button()
            if name.startswith("Wrapping") or name == found[0]:
                break
            found.append(name)
        self.settle()
        return found

    def go_to(self, name):
        """Moves Orca onto the button so named; False when the page has none."""
        self.top()
        first = said = self.next_button()
        while said != name:
            said = self.next_button()
            if said.startswith("Wrapping") or said == first:
                return False
        self.settle()
        return True

    def settle(self):
        """Lets Orca catch up with the keys pressed, as a player waits for it."""
        while True:
            self.ears.forget()
            time.sleep(1)
            self.ears._read()
            if not self.ears.said:
                return

    def click(self, name):
        if not self.go_to(name):
            raise Failure(f"Orca found no button {name!r}")
        self.ears.forget()
        xdotool("key", "Return")

    def lines(self):
        return [", ".join(self.buttons())]


def until_reviewable(player, name):
    """Orca finds NAME once the program has laid out the table; until then B finds no button,
    and Orca says nothing for it."""
    deadline = time.monotonic() + 2 * PATIENCE
    while True:
        try:
            if player.go_to(name):
                return
        except Failure:
            pass
        if time.monotonic() > deadline:
            raise Failure(f"Orca never found a button {name!r}")
        time.sleep(1)


def play(ears, version):
    player = Reader(ears, version)
    news = []
    ears.wait_for("the page's title", r"Vantor Solitaire II")
    print("heard: the title")
    until_reviewable(player, "Start Playing")

    player.access_key("s")
    news.append(ears.wait_for("the start", r"^Game started\.$").string)
    print("heard: Game started.")

    player.click("Add card")
    first = ears.wait_for("the first deal", r"^(\w+ of \w+) dealt to slot 1, no pile can move\.$")
    news.append(first.string)
    print("heard:", first.group(0))

    player.click(f"{first.group(1)}, 1 card")
    # The page says an event's news as one text: Orca may say it as one utterance.
    news.append(ears.wait_for("the penalty", r"^Penalty!").string)
    news.append(ears.wait_for("why", rf"{first.group(1)} cannot move\.$").string)
    print("heard: Penalty!", first.group(1), "cannot move.")

    for deal in range(2, 53):
        player.click("Add card")
        dealt = ears.wait_for(f"deal {deal}", rf"^\w+ of \w+ dealt to slot {deal}, (a move is possible|no pile can move)\.")
        news.append(dealt.string)
        if dealt.group(1) == "a move is possible":
            print("heard:", dealt.group(0))
            break
    else:
        raise Failure("the whole deck was dealt without a move")

    move = first_move(piles(player.lines()))
    if move is None:
        raise Failure("Orca said a move is possible, but flat review shows none")
    source, target = move
    player.click(source)
    news.append(ears.wait_for("the choice", rf"^{source.split(',')[0]} can go onto ").string)
    player.click(f"{target}, to here")
    moved = ears.wait_for("the move", rf"^{source.split(',')[0]} onto {target.split(',')[0].lower()}, \d+ cards\.")
    news.append(moved.string)
    print("heard:", moved.group(0))

    # Each once: nothing the game told was read twice. A second reading would come at once.
    time.sleep(1)
    for sentence in news:
        times = ears.times_said(sentence)
        if times != 1:
            raise Failure(f"Orca said {sentence!r} {times} times")


def main():
    zip_path, orca_log = sys.argv[1], sys.argv[3]
    if not os.access(browser.CHROMIUM, os.X_OK):
        print("SKIP: %s is not installed" % browser.CHROMIUM)
        return 77
    scratch = tempfile.mkdtemp(prefix="vantor-orca-page-")
    ears = Ears(orca_log)
    orca = page = None
    try:
        with zipfile.ZipFile(zip_path) as archive:
            archive.extractall(scratch)
        folder = os.path.join(scratch, os.path.splitext(os.path.basename(zip_path))[0])
        with browser.serve(folder) as address, \
                open(os.path.join(os.path.dirname(orca_log), "chromium.log"), "w") as log:
            version = orca_version()
            orca = start_orca(ears)
            ears.wait_for("that it is on", r"^Screen reader on\.")
            page = start_page(address, os.path.join(scratch, "profile"), log)
            wait_up_to(PATIENCE, "Chromium's window", lambda: subprocess.run(
                ["xdotool", "search", "--name", "Vantor Solitaire II"], stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL).returncode == 0)
            play(ears, version)
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        for process in (page, orca):
            if process is not None:
                stop(process)
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
