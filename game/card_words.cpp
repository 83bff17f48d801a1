/*
 * Builds the spoken name of a card from the number and suit its index decodes to, and the words
 * for a pile count.
 */
#include "card_words.h"

#include "cards.h"

#include <array>
#include <cctype>
#include <string_view>

namespace vantor {

namespace {

constexpr std::array<std::string_view, kColumns> kNumbers{"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                                          "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
constexpr std::array<std::string_view, kRows> kSuits{"hearts", "clubs", "diamonds", "spades"};

} // namespace

std::string cardName(int card)
{
    if (!isCardIndex(card))
        return {};
    // numberOf and suitOf count from 1, hence the - 1: card 19 is number 7 of suit 2, "Seven of
    // clubs".
    std::string name{kNumbers.at(static_cast<std::size_t>(numberOf(card) - 1))};
    name += " of ";
    name += kSuits.at(static_cast<std::size_t>(suitOf(card) - 1));
    return name;
}

std::string cardNameInSentence(int card)
{
    std::string name = cardName(card);
    if (!name.empty())
        name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    return name;
}

std::string cardCount(std::string_view count)
{
    // Only the exact string "1" takes the singular; any other text, "01" included, gets "cards".
    return std::string{count} + (count == "1" ? " card" : " cards");
}

} // namespace vantor
