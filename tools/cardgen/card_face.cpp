/*
 * Draws one card face onto a blank card: first the white body, then the middle art chosen by the
 * card's number, then the corner index twice. The second index follows turnAboutCentre, which
 * turns everything drawn after it by 180 degrees, so it must be the last step. Suit shapes come
 * from suitSign boxes and their colours from suitColour.
 */
#include "card_face.h"

#include "card_geometry.h"
#include "cards.h"
#include "court_figures.h"
#include "glyphs.h"
#include "pip_layout.h"
#include "suit_signs.h"

#include <QPainter>
#include <QString>

#include <cmath>

namespace vantor::cardgen {

namespace {

// The corner index: a column at the card's left edge, clear of the pips and the court frame.
constexpr qreal kIndexCentre = 8;
constexpr qreal kIndexTop = 4;
constexpr qreal kIndexSignTop = 22;
constexpr qreal kIndexSignSize = 10;

// The pips lie on three columns and between two rows, inside the index columns.
constexpr qreal kPipColumnStep = 9.5;
constexpr qreal kPipTopRow = 16;
constexpr qreal kPipBottomRow = 76;
constexpr qreal kPipWidth = 8.5;
constexpr qreal kPipHeight = 9.5;

constexpr qreal kAceWidth = 26;
constexpr qreal kAceHeight = 30;

QString valueText(int number)
{
    switch (number) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(number);
    }
}

void drawCardBody(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(cardRect(), kCornerRadius, kCornerRadius);
}

void drawCornerIndex(QPainter& painter, int number, Suit suit)
{
    const QString value = valueText(number);
    Lettering style{.height = 15, .stroke = 3, .gap = 1, .narrowing = value.size() > 1 ? 0.8 : 1.0};
    // The value is centred on x = 8 with its left edge rounded down to a whole logical pixel.
    const qreal left = std::floor(kIndexCentre - textWidth(value, style) / 2);
    painter.fillPath(textPath(value, style).translated(left, kIndexTop), suitColour(suit));

    const QRectF signBox(kIndexCentre - kIndexSignSize / 2, kIndexSignTop, kIndexSignSize, kIndexSignSize);
    painter.fillPath(suitSign(suit, signBox), suitColour(suit));
}

QRectF pipBox(const Pip& pip)
{
    // Column 0 lies on the card's middle and each step of column moves 9.5 px; row is the fraction
    // of the way from y = 16 to y = 76, so row 0.5 lands at 46.
    const qreal x = kCardWidth / 2.0 + pip.column * kPipColumnStep;
    const qreal y = kPipTopRow + pip.row * (kPipBottomRow - kPipTopRow);
    return QRectF(x - kPipWidth / 2, y - kPipHeight / 2, kPipWidth, kPipHeight);
}

void drawPips(QPainter& painter, int number, Suit suit)
{
    for (const Pip& pip : pipLayout(number)) {
        QPainterPath sign = suitSign(suit, pipBox(pip));
        // Pips below the middle stand upside down, so the card reads the same from either end.
        if (pip.row > 0.5) {
            const QPointF c = pipBox(pip).center();
            // Turning about the box's own centre keeps the pip in place; the box is computed again
            // only to find that centre.
            sign = QTransform().translate(c.x(), c.y()).rotate(180).translate(-c.x(), -c.y()).map(sign);
        }
        painter.fillPath(sign, suitColour(suit));
    }
}

void drawAce(QPainter& painter, Suit suit)
{
    // The ace sign gets a 26 × 30 box centred on the card.
    const QRectF box(kCardWidth / 2.0 - kAceWidth / 2, kCardHeight / 2.0 - kAceHeight / 2, kAceWidth, kAceHeight);
    painter.fillPath(suitSign(suit, box), suitColour(suit));
}

} // namespace

QImage drawFace(int card, int scale)
{
    const Suit suit = suitOfCard(card);
    const int number = numberOf(card);

    QImage image = blankCard(scale);
    QPainter painter(&image);
    prepare(painter, scale);
    drawCardBody(painter);

    // Number 1 takes the ace, 2 to 10 the pips, and anything above 10 a court figure.
    if (number == 1)
        drawAce(painter, suit);
    else if (number <= 10)
        drawPips(painter, number, suit);
    else
        drawCourtFigure(painter, number, suit);

    // The index is drawn after the middle art, so it stays on top wherever the two meet.
    drawCornerIndex(painter, number, suit);
    turnAboutCentre(painter);
    drawCornerIndex(painter, number, suit);
    return image;
}

} // namespace vantor::cardgen
