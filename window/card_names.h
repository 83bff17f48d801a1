#pragma once

#include <QString>

#include <string_view>

// What a screen reader says for a card, a pile on the table and a counter.

namespace vantor {

// "Seven of spades".
QString cardName(int card);

// The card name with the pile's size as its label shows it: "Seven of spades, 3 cards", "Ace of
// hearts, 1 card". Without a size shown (the deck laid out between games) just the card name.
QString pileName(int card, std::string_view size);

// A counter's value read with its caption, as one sentence: "TOTAL SCORE : 258", "CARDS LEFT : 51".
QString counterSentence(std::string_view caption, std::string_view value);

} // namespace vantor
