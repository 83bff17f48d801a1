#!/usr/bin/env python3
"""Plays the game as an Orca user does, and checks what Orca says.

It starts Orca, then the game, and has only what such a player has: Orca's flat review (desktop
layout, KP_Insert as the Orca key), Orca's click on the reviewed item (KP_Divide) and the game's
access keys. It hears by reading the "SPEECH OUTPUT" lines of Orca's debug file. It starts a game,
deals, chooses a pile that cannot move, deals until a pile can move and moves it, then quits and
asks for a new game. After each of those it waits for Orca to say what happened, pressing no
review key in between.

Usage: orca_player.py PROGRAM BUS-LAUNCHER-PID ORCA-LOG
  The bus launcher is held back while the game starts (see start_game). Orca's debug output is
  copied to ORCA-LOG.
"""
import os
import pty
import re
import signal
import subprocess
import sys
import threading
import time

# Orca 43 logs what a review command reads as a list of utterances, a message or a focused
# object's speech as one string, and a key it echoes in another form.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(\[)?\{")
# Orca 48 logs every utterance alike; what it is for shows in the line before: the voice is given
# as a list for a review command's text, and a key it echoes comes after it says it presents one.
SPEAKS = re.compile(r"SPEECH: Speak .* acss: (\[)?")
ECHOES_KEY = re.compile(r"DEFAULT: Presenting keyboard event")
SPOKEN_48 = re.compile(r"SPEECH OUTPUT: '(.*)' \{")
ROUTED = re.compile(r"EVENT SYNTHESIZER: Generating abs mouse event at (\d+),(\d+)")
# Orca stands on the game's status line (a filler), which says nothing until the game starts. As
# Orca 43 and Orca 48 log it:
STANDS_ON_STATUS = re.compile(r"(ORCA: Changing locusOfFocus|FOCUS MANAGER: Changing locus of focus) from .* to \[filler[ \]]")
NUMBERS = ["Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King"]
PILE = re.compile(r"(\w+) of (\w+), (\d+) cards?")
# Orca is slow on a loaded machine; a wait this long only ends a test that would fail anyway.
PATIENCE = 30.0
# Flat review's last line: past it, Orca says nothing.
LAST_LINE = "Written by the Vantor team"


class Failure(Exception):
    pass


class Ears:
    """What Orca has said since the player last listened, from its debug output.

    Orca writes its debug file through a buffer that it never flushes, unless the file is a
    terminal; so it writes to one, and a thread takes every line as it comes (Orca would stop at a
    full terminal) and keeps a copy."""

    def __init__(self, copy_path):
        # The player keeps the terminal's other end open: with no one holding it, reading fails.
        self._terminal, self._device = pty.openpty()
        self.device = os.ttyname(self._device)
        self._copy = open(copy_path, "w", encoding="utf-8")
        self._lock = threading.Lock()
        self._heard = []  # (what, whether a review command read it)
        self.said = []
        self.everything = []  # all that was said since Orca started, in order
        self.routed_to = None  # where Orca last sent the pointer
        self.stands_on_status = False
        self._speaks_review = None  # Orca 48: what the next utterance is for; None for an echoed key
        threading.Thread(target=self._listen, daemon=True).start()

    def _listen(self):
        partial = b""
        while True:
            try:
                chunk = os.read(self._terminal, 65536)
            except OSError:
                return
            if not chunk:
                return
            *lines, partial = (partial + chunk).split(b"\n")
            for raw in lines:
                line = raw.decode("utf-8", "replace").rstrip("\r")
                self._copy.write(line + "\n")
                self._hear(line)
                if STANDS_ON_STATUS.search(line):
                    self.stands_on_status = True
                routed = ROUTED.search(line)
                if routed:
                    with self._lock:
                        self.routed_to = (int(routed.group(1)), int(routed.group(2)))
            self._copy.flush()

    def _hear(self, line):
        match = SPOKEN.search(line)
        if match:
            with self._lock:
                self._heard.append((match.group(1), match.group(2) is not None))
            return
        match = SPEAKS.search(line)
        if match:
            self._speaks_review = match.group(1) is not None
        elif ECHOES_KEY.search(line):
            self._speaks_review = None
        else:
            match = SPOKEN_48.search(line)
            if match and self._speaks_review is not None:
                with self._lock:
                    self._heard.append((match.group(1), self._speaks_review))

    def _read(self):
        with self._lock:
            self.said.extend(self._heard)
            self.everything.extend(self._heard)
            self._heard.clear()

    def times_said(self, sentence):
        """How often Orca said this, other than by a review command, so far."""
        self._read()
        return sum(1 for said, by_review in self.everything if said == sentence and not by_review)

    def forget(self):
        self._read()
        self.said.clear()

    def wait_for(self, what, pattern, reviewed=False, patience=PATIENCE):
        """The first thing said since the last forget() that matches, or Failure; said by a review
        command or not, as asked (None: either)."""
        wanted = re.compile(pattern)
        deadline = time.monotonic() + patience
        while True:
            self._read()
            for said, by_review in self.said:
                match = wanted.search(said)
                if match and reviewed in (None, by_review):
                    return match
            if time.monotonic() > deadline:
                raise Failure(f"Orca did not say {what} ({pattern!r}); it said {[s for s, _ in self.said]}")
            time.sleep(0.05)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def pointer():
    location = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True, capture_output=True,
                              text=True).stdout
    values = dict(line.split("=", 1) for line in location.split())
    return int(values["X"]), int(values["Y"])


class Player:
    def __init__(self, ears, orca_version):
        self.ears = ears
        # From Orca 48 on, flat review's click presses the item through its accessible actions and
        # moves no pointer; Orca 43 sends the pointer there and clicks with it.
        self.clicks_by_action = orca_version >= 48

    def review(self, key, orca_key=False, reads_text=True):
        """A flat review key; returns what Orca said for it. A key that reads flat review's text is
        told from one that presents an object (Orca+KP_Begin) by how Orca logs what it says."""
        self.ears.forget()
        if orca_key:
            xdotool("keydown", "KP_Insert", "key", key, "keyup", "KP_Insert")
        else:
            xdotool("key", key)
        return self.ears.wait_for(f"something for {key}", r".+", reviewed=reads_text).group(0)

    def click_reviewed(self):
        # Orca 43 checks that its click moved the pointer before the X server can have moved it,
        # and then clicks once more beside the spot: where the first click dealt, the second would
        # choose the pile just laid. A player who first sends the pointer there (Orca+KP_Divide)
        # gets one click.
        if not self.clicks_by_action:
            self.ears.routed_to = None
            xdotool("keydown", "KP_Insert", "key", "KP_Divide", "keyup", "KP_Insert")
            wait_up_to(PATIENCE, "Orca to send the pointer", lambda: self.ears.routed_to is not None)
            wait_up_to(PATIENCE, "the pointer to arrive", lambda: pointer() == self.ears.routed_to)
        # Held as a finger holds it: an instant tap can stall Orca's click by seconds.
        self.ears.forget()
        xdotool("keydown", "KP_Divide")
        time.sleep(0.12)
        xdotool("keyup", "KP_Divide")

    def access_key(self, letter):
        self.ears.forget()
        xdotool("key", f"alt+{letter}")

    def lines(self):
        """The window's lines as flat review reads them, top to bottom."""
        found = [self.review("KP_Home", orca_key=True)]
        while LAST_LINE not in found[-1]:
            found.append(self.review("KP_Page_Up"))
        return found

    def go_to(self, name):
        """Moves flat review onto the item of that name: to its line, then word by word. News that
        comes meanwhile (the countdown running out) sends flat review back to the start."""
        for _ in range(3):
            line = self.review("KP_Home", orca_key=True)
            while name not in line:
                if LAST_LINE in line:
                    raise Failure(f"flat review found no {name!r}")
                line = self.review("KP_Page_Up")
            for _ in range(len(line[:line.find(name)].split())):
                self.review("KP_Right")
            if self.review("KP_Begin", orca_key=True, reads_text=False).startswith(name):
                return
        raise Failure(f"flat review did not stay on {name!r}")

    def click(self, name):
        self.go_to(name)
        self.click_reviewed()


def piles(lines):
    """The piles on the table as flat review reads them, left to right, top to bottom."""
    found = []
    for line in lines:
        for match in PILE.finditer(line):
            number, suit, _ = match.groups()
            found.append((match.group(0), NUMBERS.index(number), suit))
    return found


def first_move(table):
    """The name of a pile that may go onto the one one or three places to its left, and of that one."""
    for k, (name, number, suit) in enumerate(table):
        for back in (1, 3):
            if k - back >= 0:
                other, other_number, other_suit = table[k - back]
                if number == other_number or suit == other_suit:
                    return name, other
    return None


def wait_up_to(seconds, what, check):
    deadline = time.monotonic() + seconds
    while not check():
        if time.monotonic() > deadline:
            raise Failure(f"waited {seconds} s for {what}")
        time.sleep(0.1)


def orca_version():
    said = subprocess.run(["orca", "--version"], capture_output=True, text=True, check=True).stdout
    found = re.search(r"(\d+)\.\d+", said)
    if not found:
        raise Failure(f"orca --version says no version: {said!r}")
    return int(found.group(1))


def start_orca(ears):
    return subprocess.Popen(["orca", f"--debug-file={ears.device}"], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def game_window_shown():
    return subprocess.run(["xdotool", "search", "--name", "^Vantor Solitaire II$"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def start_game(program, bus_launcher, log):
    """The game's bridge to the accessibility bus comes up on a reply from the bus launcher, which
    may come after the window manager has activated the window. Holding the launcher back until the
    window shows makes it so every time, and the window must still be heard as it opens."""
    os.kill(bus_launcher, signal.SIGSTOP)
    try:
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = subprocess.Popen([program], stdout=log, stderr=log, env=environment)
        wait_up_to(30, "the game's window", game_window_shown)
        time.sleep(0.5)
    finally:
        os.kill(bus_launcher, signal.SIGCONT)
    return game


def stop(process):
    # Orca ends on SIGTERM only once its speech server lets it; it is ours, so it may be killed.
    process.terminate()
    try:
        process.wait(3)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def play_until_a_move(player, ears):
    """Starts a game, deals, chooses a pile that cannot move, deals until a pile can move and
    moves it, waiting after each for what Orca says of it; returns each sentence it said."""
    news = []  # each sentence of the game's news that Orca said
    player.access_key("s")
    news.append(ears.wait_for("the start", r"^Game started\.$").string)
    print("heard: Game started.")

    player.click("Add card")
    first = ears.wait_for("the first deal", r"^(\w+ of \w+) dealt to slot 1, no pile can move\.$")
    news.append(first.string)
    print("heard:", first.group(0))

    # Two hundred points are banked by now, so choosing a pile that cannot move costs a penalty.
    player.click(f"{first.group(1)}, 1 card")
    # Orca 48 says the role as an utterance of its own; the page says both sentences as one text.
    news.append(ears.wait_for("the penalty", r"^(notification )?Penalty!").string)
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
    return news


def each_said_once(ears, news):
    # A second reading would come at once.
    time.sleep(1)
    for sentence in news:
        times = ears.times_said(sentence)
        if times != 1:
            raise Failure(f"Orca said {sentence!r} {times} times")


def play(ears, version):
    player = Player(ears, version)
    ears.wait_for("the window's title", r"^Vantor Solitaire II frame")
    # A player waits for Orca to settle in a window it has just entered. While Orca stands on the
    # window itself it takes, at each key, whatever is focused inside as its place, silently; a
    # key pressed before Orca reached the status line would make it take the news of that key's
    # action so, unspoken.
    wait_up_to(PATIENCE, "Orca to stand on the status line", lambda: ears.stands_on_status)

    news = play_until_a_move(player, ears)

    player.access_key("q")
    quit_ = ears.wait_for("the final score", r"^Game quit\. Final score \d+, a new high score\.$")
    news.append(quit_.string)
    print("heard:", quit_.group(0))
    player.access_key("n")
    news.append(ears.wait_for("the new game", r"^New game\.").string)
    print("heard: New game.")

    # Each once: nothing the game told was read twice.
    each_said_once(ears, news)


def main():
    program, bus_launcher, orca_log = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    ears = Ears(orca_log)
    orca = game = None
    try:
        version = orca_version()
        orca = start_orca(ears)
        ears.wait_for("that it is on", r"^Screen reader on\.")
        with open(os.path.join(os.path.dirname(orca_log), "program.log"), "w") as log:
            game = start_game(program, bus_launcher, log)
            play(ears, version)
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        for process in (game, orca):
            if process is not None:
                stop(process)
    return 0


if __name__ == "__main__":
    sys.exit(main())
