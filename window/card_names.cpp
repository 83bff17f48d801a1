#include "card_names.h"

#include "cards.h"
#include "layout.h"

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

QString pileName(int card, std::string_view size)
{
    if (size.empty())
        return cardName(card);
    return QStringLiteral("%1, %2 %3")
        .arg(cardName(card), toQString(size), size == "1" ? QLatin1String("card") : QLatin1String("cards"));
}

QString counterSentence(std::string_view caption, std::string_view value)
{
    return toQString(caption) + QLatin1Char(' ') + toQString(value).trimmed();
}

} // namespace vantor
