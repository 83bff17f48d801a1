#pragma once

#include <string>

// The words a player hears for a card and for a pile's size. The window's names for the slots and
// the game's news of what happened both speak of cards, so they take their words from here.

namespace vantor {

// "Seven of spades"; empty for a value that is no card.
std::string cardName(int card);

// The same card inside a sentence: "seven of spades".
std::string cardNameInSentence(int card);

// "1 card", "3 cards".
std::string cardCount(long count);

} // namespace vantor
