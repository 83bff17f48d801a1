#pragma once

// The card model and the table's fixed numbers. A card is an index 0..51; its suit and number
// follow from the index alone, so the rules never need a card type of their own.

namespace vantor {

inline constexpr int kCards = 52;    // cards in the deck, and slots on the table
inline constexpr int kColumns = 13;  // numbers in a suit, and slots in a row
inline constexpr int kRows = 4;      // suits, and rows of slots
inline constexpr int kNoPile = -1;   // last_pile of an empty table
inline constexpr int kNoChoice = 60; // selected_pile / target_pile after a cancel: no slot at all

// 1 hearts, 2 clubs, 3 diamonds, 4 spades.
constexpr int suitOf(int card) { return card / kColumns + 1; }
// 1 ace, 2..10 pip cards, 11 jack, 12 queen, 13 king.
constexpr int numberOf(int card) { return card % kColumns + 1; }

constexpr bool isCardIndex(int value) { return value >= 0 && value < kCards; }

} // namespace vantor
