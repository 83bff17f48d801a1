/*
 * Draws the add card onto a blank card of the given scale. It first draws a one-pixel white
 * rounded outline, inset by half a pixel so the stroke stays inside the card. It then draws three
 * words in stroke lettering, each centred across the card and set one line step below the last.
 */
#include "add_card.h"

#include "card_geometry.h"
#include "glyphs.h"

#include <QPainter>
#include <QString>

#include <cmath>

namespace vantor::cardgen {

namespace {

constexpr qreal kFirstLineTop = 5;
constexpr qreal kLineStep = 14;

} // namespace

QImage drawAddCard(int scale)
{
    QImage image = blankCard(scale);
    QPainter painter(&image);
    prepare(painter, scale);

    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(cardRect().adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);

    const Lettering style{.height = 11, .stroke = 2, .gap = 2};
    qreal top = kFirstLineTop;
    for (const QString& word : {QStringLiteral("ADD"), QStringLiteral("CARD"), QStringLiteral("HERE")}) {
        // Rounding keeps each word's left edge on a whole logical pixel; the three lines' tops
        // fall at 5, 19 and 33.
        const qreal left = std::round((kCardWidth - textWidth(word, style)) / 2);
        painter.fillPath(textPath(word, style).translated(left, top), Qt::white);
        top += kLineStep;
    }
    return image;
}

} // namespace vantor::cardgen
