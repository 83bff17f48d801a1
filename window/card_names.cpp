#include "card_names.h"

#include "cards.h"

#include <array>

namespace vantor {

namespace {

constexpr std::array<const char*, kColumns> kNumbers{"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                                     "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
constexpr std::array<const char*, kRows> kSuits{"hearts", "clubs", "diamonds", "spades"};

} // namespace

QString cardName(int card)
{
    if (!isCardIndex(card))
        return {};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(kNumbers.at(static_cast<std::size_t>(numberOf(card) - 1))),
             QLatin1String(kSuits.at(static_cast<std::size_t>(suitOf(card) - 1))));
}

QString pileName(int card, int cards)
{
    if (cards <= 0)
        return cardName(card);
    return cards == 1 ? QStringLiteral("%1, 1 card").arg(cardName(card))
                      : QStringLiteral("%1, %2 cards").arg(cardName(card)).arg(cards);
}

} // namespace vantor
