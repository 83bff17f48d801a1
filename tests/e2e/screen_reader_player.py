#!/usr/bin/env python3
"""Plays the game as a screen-reader user does: through the accessibility bus alone.

It finds the running game among the bus's applications, presses "Start Playing", deals by pressing
"Add card", reads the piles back by their names, finds a pile that may move by reading those names
as a player hears them, deals once more to hear "No add bonus!", presses the pile and the pile
named "to here", reads the result, and ends with Quit and New game. Nothing is clicked and no key is typed. Exits 0 when every step read as
it should, 1 with the reason otherwise.

Usage: screen_reader_player.py
"""
import re
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

TITLE = "Vantor Solitaire II"
NUMBERS = ["Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King"]
PILE = re.compile(r"^(\w+) of (\w+), (\d+) cards?(?:, (to here|moving this))?$")


class Failure(Exception):
    pass


class Ears:
    """The events a screen reader follows, as (kind, source name, detail) since the last clear."""

    KINDS = ("object:property-change:accessible-name", "object:state-changed:showing")

    def __init__(self):
        self.heard = []
        self._listener = Atspi.EventListener.new(self._hear)
        for kind in self.KINDS:
            self._listener.register(kind)

    def _hear(self, event):
        try:
            name = event.source.get_name()
        except GLib.Error:
            name = None
        self.heard.append((event.type, name, event.detail1))

    def clear(self):
        listen()
        self.heard.clear()

    def has(self, kind, name, detail=None):
        return any(k == kind and n == name and (detail is None or d == detail) for k, n, d in self.heard)


def listen():
    """Lets the events that have come in reach their listener."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_until(what, check, seconds=10.0):
    """The first true value check gives within the time, or Failure naming what was awaited."""
    deadline = time.monotonic() + seconds
    while True:
        listen()
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"waited {seconds:.0f} s for {what}")
        time.sleep(0.05)


def fresh(node):
    # The bus's client keeps what it read; the game changes it with every press.
    node.clearCache()
    return node


def game_window():
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
            if app is not None and app.name == TITLE and app.childCount > 0:
                return app.getChildAtIndex(0)
        return None
    return wait_until("the game on the accessibility bus", find, 20)


def controls(window):
    fresh(window)
    found = []
    for i in range(window.childCount):
        child = window.getChildAtIndex(i)
        if child is not None:
            found.append(fresh(child))
    return found


def is_showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def is_sensitive(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def shown(window, role=None):
    # By the role itself: its name differs between releases ("push button", later "button").
    return [c for c in controls(window) if is_showing(c) and (role is None or c.getRole() == role)]


def named(window, name):
    return next((c for c in shown(window) if c.name == name), None)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{node.name!r} offers no press action, only {names}")
    action.doAction(names.index("Press"))


def piles(window):
    """The piles on the table, left to right, as (button, number, suit, cards, marker)."""
    table = []
    for button in shown(window, pyatspi.ROLE_PUSH_BUTTON):
        match = PILE.match(button.name)
        if match:
            number, suit, cards, marker = match.groups()
            table.append((button, NUMBERS.index(number), suit, int(cards), marker))
    return table


def first_move(table):
    """A pile that may be laid on the one one or three places to its left, and that one."""
    for k, (_, number, suit, _, _) in enumerate(table):
        for back in (1, 3):
            if k - back >= 0:
                _, other_number, other_suit, _, _ = table[k - back]
                if number == other_number or suit == other_suit:
                    return k, k - back
    return None


def counter(window, caption):
    label = next((c for c in shown(window, pyatspi.ROLE_LABEL) if c.name.startswith(caption + " ")), None)
    if label is None:
        raise Failure(f"no counter reads {caption!r}")
    return label.name


def play():
    window = game_window()
    if window.getRole() != pyatspi.ROLE_FRAME:
        raise Failure(f"the game's window is a {window.getRoleName()}, not a frame")
    # Only now: a program learns of listeners from a list it reads once as it joins the bus and
    # from a signal it subscribes to just after, so a listener that registers in between is never
    # sent a thing. The game has answered, so it has done both; it handles the signal before it
    # answers our next call.
    ears = Ears()
    if named(window, "Start Playing") is None:
        raise Failure("no \"Start Playing\" to press")
    deck = [c for c in shown(window, pyatspi.ROLE_PUSH_BUTTON) if " of " in c.name]
    if len(deck) != 52 or any(is_sensitive(c) for c in deck):
        raise Failure(f"the opening deck is not 52 insensitive cards: {len(deck)}")

    press(named(window, "Start Playing"))
    add_card = wait_until("the add card", lambda: named(window, "Add card"))
    print("started:", counter(window, "CARDS LEFT :"), "/", counter(window, "TOTAL SCORE :"))

    move = None
    for deal in range(1, 53):
        ears.clear()
        press(add_card)
        wait_until(f"deal {deal}", lambda: len(piles(window)) == deal or None)
        dealt = piles(window)[-1][0].name
        wait_until(f"the name of the new pile {dealt!r} to be told",
                   lambda: ears.has("object:property-change:accessible-name", dealt))
        left = counter(window, "CARDS LEFT :")
        if left != f"CARDS LEFT : {52 - deal}":
            raise Failure(f"after deal {deal} the counter reads {left!r}")
        move = first_move(piles(window))
        if move is not None and deal >= 3:
            break
        add_card = wait_until("the add card again", lambda: named(window, "Add card"))
    if move is None:
        raise Failure("the whole deck was dealt without a pile that could move")

    # A deal while a pile could move earns no bonus, and says so in a notification as it shows; an
    # earlier one goes a second after it showed.
    wait_until("an earlier \"No add bonus!\" to go", lambda: named(window, "No add bonus!") is None)
    ears.clear()
    press(wait_until("the add card again", lambda: named(window, "Add card")))
    message = wait_until("the notification \"No add bonus!\"", lambda: named(window, "No add bonus!"))
    if message.getRole() != pyatspi.ROLE_NOTIFICATION:
        raise Failure(f"\"No add bonus!\" is a {message.getRoleName()}, not a notification")
    wait_until("the notification to be told as it shows",
               lambda: ears.has("object:state-changed:showing", "No add bonus!", 1))
    table = piles(window)
    print("dealt:", ", ".join(button.name for button, *_ in table))

    source, target = move
    moving, _, _, moving_cards, _ = table[source]
    target_button, _, _, target_cards, _ = table[target]
    moving_name = moving.name
    target_name = target_button.name
    ears.clear()
    press(moving)
    for pile, marker in ((moving_name, "moving this"), (target_name, "to here")):
        wait_until(f"the name of {pile!r} marked {marker!r} to be told",
                   lambda: ears.has("object:property-change:accessible-name", f"{pile}, {marker}"))
    offered = [button for button, *_, marker in piles(window) if marker == "to here"]
    if f"{target_name}, to here" not in [c.name for c in offered]:
        raise Failure(f"{target_name!r} is not marked \"to here\"; offered: {[c.name for c in offered]}")
    print("chose", moving_name, "offered:", ", ".join(c.name for c in offered))

    ears.clear()
    press(next(c for c in offered if c.name == f"{target_name}, to here"))
    expected = f"{moving_name.split(',')[0]}, {moving_cards + target_cards} cards"
    wait_until(f"a pile named {expected!r}", lambda: named(window, expected))
    wait_until(f"the new name {expected!r} to be told",
               lambda: ears.has("object:property-change:accessible-name", expected))
    if any(marker for *_, marker in piles(window)):
        raise Failure("a marker stayed in a pile's name after the move")
    print("moved:", expected, "/", counter(window, "TOTAL SCORE :"))

    press(wait_until("Quit", lambda: named(window, "Quit")))
    press(wait_until("New game", lambda: named(window, "New game")))
    wait_until("Start Playing again", lambda: named(window, "Start Playing"))
    print("quit, new game:", counter(window, "HIGH SCORE :"))


def main():
    try:
        play()
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
