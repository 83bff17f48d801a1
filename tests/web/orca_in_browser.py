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

sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
import browser  # noqa: E402
from orca_player import (PATIENCE, Ears, Failure, Player, each_said_once, orca_version,  # noqa: E402
                         play_until_a_move, start_orca, stop, wait_up_to, xdotool)


def start_page(address, profile, log):
    return subprocess.Popen(
        [browser.CHROMIUM, "--no-sandbox", "--no-first-run", "--no-default-browser-check",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--force-renderer-accessibility",
         "--test-type",
         "--user-data-dir=" + profile, "--window-size=1200,900", "--app=" + address],
        stdout=log, stderr=log)


def button_name(said):
    """The name in what Orca says of a button ("Start Playing push button.")."""
    return re.sub(r",? (push )?button\.?$", "", said)


class Reader(Player):
    """An Orca user in a page: Orca's browse mode, whose B key goes to the next button and says
    it, and Enter, which presses the button Orca stands on."""

    def next_button(self, patience=PATIENCE):
        self.ears.forget()
        xdotool("key", "b")
        said = self.ears.wait_for("the next button", r"button\.?$|^Wrapping", reviewed=None,
                                  patience=patience)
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

    def go_to(self, name, patience=PATIENCE):
        """Moves Orca onto the button so named; False when the page has none."""
        self.top()
        first = said = self.next_button(patience)
        while said != name:
            said = self.next_button(patience)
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
    """Orca finds NAME once the program has laid out the table. Until then B finds no button: Orca
    says nothing for it, or, while the page is still busy, only echoes the key; so B is pressed
    again every few seconds, for as long as a slow machine may take to start the program. Now and
    then Orca 48 takes a page that a busy machine opens as the window's focus rather than the
    page's, and its keys for pages stay off until the focus moves; a player presses Tab then."""
    deadline = time.monotonic() + 2 * PATIENCE
    while True:
        try:
            if player.go_to(name, patience=5):
                return
        except Failure:
            xdotool("key", "Tab")
            player.settle()
        if time.monotonic() > deadline:
            raise Failure(f"Orca never found a button {name!r}")
        time.sleep(1)


def play(ears, version):
    # Each once: nothing the game told was read twice.
    each_said_once(ears, play_until_a_move(Reader(ears, version), ears))


def main():
    zip_path, orca_log = sys.argv[1], sys.argv[3]
    if not os.access(browser.CHROMIUM, os.X_OK):
        print("SKIP: %s is not installed" % browser.CHROMIUM)
        return 77
    scratch = tempfile.mkdtemp(prefix="vantor-orca-page-")
    ears = Ears(orca_log)
    orca = page = None
    try:
        with browser.unpacked(zip_path) as folder, browser.serve(folder) as address, \
                open(os.path.join(os.path.dirname(orca_log), "chromium.log"), "w") as log:
            version = orca_version()
            orca = start_orca(ears)
            ears.wait_for("that it is on", r"^Screen reader on\.")
            # Now and then (one start in ten, here) Chromium's window under Xvfb comes up without
            # the table for Orca; a player would open the page again.
            for attempt in range(3):
                page = start_page(address, os.path.join(scratch, "profile-%d" % attempt), log)
                wait_up_to(PATIENCE, "Chromium's window", lambda: subprocess.run(
                    ["xdotool", "search", "--name", "Vantor Solitaire II"], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL).returncode == 0)
                ears.wait_for("the page's title", r"Vantor Solitaire II")
                try:
                    until_reviewable(Reader(ears, version), "Start Playing")
                    break
                except Failure as failure:
                    if attempt == 2:
                        raise
                    print(f"note: {failure}; opening the page again")
                    stop(page)
            print("heard: the title and the table")
            play(ears, version)
    except Failure as failure:
        print(f"FAIL: {failure}")
        with open(os.path.join(os.path.dirname(orca_log), "chromium.log"), errors="replace") as log:
            for line in log.readlines()[-20:]:
                print("chromium:", line.rstrip())
        return 1
    finally:
        for process in (page, orca):
            if process is not None:
                stop(process)
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
