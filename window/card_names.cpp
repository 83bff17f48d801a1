/*
 * Builds what a screen reader says for a pile and for a counter, from the game's captions.
 */
#include "card_names.h"

#include "card_words.h"
#include "layout.h"

namespace vantor {

QString pileName(int card, std::string_view size, std::string_view marker)
{
    QString name = toQString(cardName(card));
    if (!size.empty())
        name += QLatin1String(", ") + toQString(cardCount(size));
    // The marker's caption is lowercased to continue the sentence, so "To here" reads as "to
    // here".
    if (!marker.empty())
        name += QLatin1String(", ") + toQString(marker).toLower();
    return name;
}

QString counterSentence(std::string_view caption, std::string_view value)
{
    // Trimming drops spaces around the value, so " 258 " becomes "TOTAL SCORE : 258".
    return toQString(caption) + QLatin1Char(' ') + toQString(value).trimmed();
}

} // namespace vantor
