#pragma once

#include <QString>

// What a screen reader says for a card and for a pile on the table.

namespace vantor {

// "Seven of spades".
QString cardName(int card);

// The card name with the pile's size: "Seven of spades, 3 cards", "Ace of hearts, 1 card".
// A pile of no cards (the deck laid out between games) is just the card name.
QString pileName(int card, int cards);

} // namespace vantor
