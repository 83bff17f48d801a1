#pragma once

#include <QString>

#include <string_view>

// What a screen reader says for a pile on the table and for a counter.

namespace vantor {

// The card name with the pile's size as its label shows it, and the marker over it, if any:
// "Seven of spades, 3 cards", "Ace of hearts, 1 card, to here". Without a size shown (the deck
// laid out between games) just the card name.
QString pileName(int card, std::string_view size, std::string_view marker = {});

// A counter's value read with its caption, as one sentence: "TOTAL SCORE : 258", "CARDS LEFT : 51".
QString counterSentence(std::string_view caption, std::string_view value);

} // namespace vantor
