/*
 * Builds each suit sign as a QPainterPath in a box of about 100 units around the origin. fitted
 * then scales it evenly and centres it in the caller's box. Spade and club are merged with a
 * shared stem. Also maps a card index to its Suit and a suit to its colour.
 */
#include "suit_signs.h"

#include "cards.h"

#include <QTransform>

#include <algorithm>

namespace vantor::cardgen {

namespace {

// Each sign is first drawn in a box of about 100 x 100 units around the origin, y downwards,
// then fitted into the box the caller asks for.

QPainterPath heart()
{
    QPainterPath p;
    // The outline starts at the top notch, and the two lobes meet at the bottom point (0, 48).
    p.moveTo(0, -24);
    p.cubicTo(8, -44, 50, -46, 50, -14);
    p.cubicTo(50, 12, 18, 26, 0, 48);
    p.cubicTo(-18, 26, -50, 12, -50, -14);
    p.cubicTo(-50, -46, -8, -44, 0, -24);
    p.closeSubpath();
    return p;
}

QPainterPath diamond()
{
    // Slightly hollow sides: a plain rhombus reads as a tile, not as the suit.
    QPainterPath p;
    p.moveTo(0, -50);
    p.quadTo(13, -21, 37, 0);
    p.quadTo(13, 21, 0, 50);
    p.quadTo(-13, 21, -37, 0);
    p.quadTo(-13, -21, 0, -50);
    p.closeSubpath();
    return p;
}

QPainterPath stem()
{
    QPainterPath p;
    p.moveTo(-5, 14);
    p.quadTo(-6, 40, -21, 50);
    p.lineTo(21, 50);
    p.quadTo(6, 40, 5, 14);
    p.closeSubpath();
    return p;
}

QPainterPath spade()
{
    QPainterPath p;
    p.moveTo(0, -50);
    p.cubicTo(10, -30, 50, -16, 50, 12);
    p.cubicTo(50, 36, 18, 40, 2, 24);
    p.lineTo(-2, 24);
    p.cubicTo(-18, 40, -50, 36, -50, 12);
    p.cubicTo(-50, -16, -10, -30, 0, -50);
    p.closeSubpath();
    // united merges blade and stem into one outline, so they fill as a single shape.
    return p.united(stem());
}

QPainterPath club()
{
    QPainterPath p;
    // Three lobes of radius 23, plus a small circle that covers the middle between them, then the
    // stem.
    p.addEllipse(QPointF(0, -26), 23, 23);
    QPainterPath left;
    left.addEllipse(QPointF(-26, 10), 23, 23);
    QPainterPath right;
    right.addEllipse(QPointF(26, 10), 23, 23);
    QPainterPath middle;
    middle.addEllipse(QPointF(0, 4), 12, 12);
    return p.united(left).united(right).united(middle).united(stem());
}

QPainterPath fitted(const QPainterPath& path, const QRectF& box)
{
    const QRectF bounds = path.boundingRect();
    // Taking the smaller ratio keeps the aspect. Bounds 100 x 100 in a 20 x 30 box give scale 0.2:
    // a 20 x 20 sign with 5 units above and below.
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform t;
    // QTransform applies the last operation first: the path's centre moves to the origin, is
    // scaled, and then moves to the box centre.
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

} // namespace

Suit suitOfCard(int card)
{
    // suitOf's value is shifted down by one to index Suit.
    return static_cast<Suit>(suitOf(card) - 1);
}

bool isRed(Suit suit)
{
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

QColor suitColour(Suit suit)
{
    return isRed(suit) ? QColor(208, 0, 16) : QColor(0, 0, 0);
}

QPainterPath suitSign(Suit suit, const QRectF& box)
{
    switch (suit) {
    case Suit::Hearts:
        return fitted(heart(), box);
    case Suit::Clubs:
        return fitted(club(), box);
    case Suit::Diamonds:
        return fitted(diamond(), box);
    case Suit::Spades:
        return fitted(spade(), box);
    }
    // Reached only for a value outside the four members.
    return {};
}

} // namespace vantor::cardgen
