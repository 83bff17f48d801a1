#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

// The four suit signs as filled outlines. They are drawn from curves rather than taken from a
// font so that every machine draws the same card.

namespace vantor::cardgen {

// In the order of the card indexes: index / 13.
enum class Suit { Hearts, Clubs, Diamonds, Spades };

Suit suitOfCard(int card);
bool isRed(Suit suit);
QColor suitColour(Suit suit);

// The sign standing upright, as large as fits in `box` without distortion and centred in it.
QPainterPath suitSign(Suit suit, const QRectF& box);

} // namespace vantor::cardgen
