#pragma once

#include "frmvantor.h"
#include "scripted_deck.h"

#include <QString>
#include <QStringList>

#include <memory>

// What the window tests share: opening the window on a scripted deck, finding its controls by
// their names, playing by real clicks, and holding every control against the game's Controls.

// The window, shown on screen.
std::unique_ptr<vantor::frmvantor> shown(std::unique_ptr<vantor::frmvantor> window);

// The window, shown, dealing the deck in the given order; by default an order without a move.
std::unique_ptr<vantor::frmvantor> openWindow(const ScriptedDeck& deck = ScriptedDeck(ScriptedDeck::withoutMoves()));

// The window's control of that name; nullptr where the window has not made it, which it does
// the first time the game shows it.
template <typename Widget = QWidget> Widget* find(const vantor::frmvantor& window, const QString& name)
{
    return window.findChild<Widget*>(name, Qt::FindDirectChildrenOnly);
}

// "Piccard(7)".
QString slotName(const char* family, int slot);

// A control not made yet counts as hidden.
bool isShown(const vantor::frmvantor& window, const QString& name);

// A real click, on a control that the player could click.
bool click(const vantor::frmvantor& window, const QString& name);

// Real clicks, one a step: "start", "quit", "new", "add", "add*N", "card K".
bool play(const vantor::frmvantor& window, const QStringList& steps);

// Every control against what the game's Controls say it should show: the names of those that
// differ, and how.
QStringList mismatches(const vantor::frmvantor& window);

// Runs the event loop for a while; unlike QTest::qWait it lets timers tick at their pace.
void runEventLoop(int milliseconds);
