#pragma once

#include <string>
#include <string_view>

// The words a player hears for a card and for a pile's size. The window's names for the slots and
// the game's news of what happened both speak of cards, so they take their words from here.

namespace vantor {

// "Seven of spades"; empty for a value that is no card.
std::string cardName(int card);

// The same card inside a sentence: "seven of spades".
std::string cardNameInSentence(int card);

// A count as a pile-size label shows it, in words: "1 card", "3 cards".
std::string cardCount(std::string_view count);

} // namespace vantor
