#pragma once

#include <span>

// Where the suit signs of a pip card stand, in the arrangement players know from printed decks.

namespace vantor::cardgen {

struct Pip {
    int column;  // -1 left, 0 middle, 1 right
    double row;  // 0 top row .. 1 bottom row
};

// The pips of a card with number 2..10; an empty list for any other number.
std::span<const Pip> pipLayout(int number);

} // namespace vantor::cardgen
