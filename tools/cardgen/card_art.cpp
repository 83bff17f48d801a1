/*
 * Paints the generator's pictures (card faces, the add card and the icon) from painter paths and
 * fixed coordinates in the card's logical pixels. Lettering comes from a small stroke alphabet:
 * glyph gives one character's centre lines, word sets glyphs side by side, and drawWord scales and
 * centres the result before stroking it. Suit signs are unit-sized paths that drawSign scales,
 * turns and fills, and the corner index, pips, ace and court frame all place them. blankCard
 * begins the shared painter on a black image, so drawFace and drawAddCard each end that painter
 * before returning the image.
 */
#include "card_art.h"

#include "cards.h"
#include "picture_names.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <span>

namespace vantor::cardart {

namespace {

// The card's size comes from pictures, so every coordinate below is in logical pixels before
// blankCard's scale is applied.
constexpr qreal kWidth = pictures::kWidth;
constexpr qreal kHeight = pictures::kHeight;
constexpr qreal kCornerRadius = 4.0;

const QColor kWhite(255, 255, 255);
const QColor kEdge(168, 168, 168);
const QColor kBlue(38, 78, 176);
const QColor kHair(112, 64, 24);
const QColor kSteel(150, 158, 170);
const QColor kInk(24, 24, 24);

// ---- Lettering -----------------------------------------------------------------------------
// A small stroke alphabet: each glyph is the centre line of its strokes in a box 10 units high,
// stroked later with a round pen for the card values and a square one for the add card.

struct Glyph {
    // Unstroked centre lines with the glyph's left edge at x = 0; only the pen given to drawWord
    // gives them thickness.
    QPainterPath path;
    // Advance width in the same units; word adds the gap after it to place the next glyph.
    qreal width;
};

// Kept apart from glyph because the nine is made from it: a hook from the top right falling into a
// closed loop in the lower part of the box.
Glyph glyphSix()
{
    QPainterPath p;
    p.moveTo(5.2, 1.3);
    p.cubicTo(4.2, -0.4, 0.1, -0.6, 0.1, 7.1);
    p.addEllipse(QRectF(0.1, 4.2, 5.7, 5.8));
    return {p, 5.8};
}

// Characters without a case give an empty path of width 0, which word still follows with a full
// gap.
Glyph glyph(QChar c)
{
    QPainterPath p;
    switch (c.unicode()) {
    case 'A':
        p.moveTo(0, 10);
        p.lineTo(2.5, 0);
        p.lineTo(3.5, 0);
        p.lineTo(6, 10);
        p.moveTo(1.1, 6.6);
        p.lineTo(4.9, 6.6);
        return {p, 6};
    case 'C':
        p.moveTo(5.6, 1.8);
        p.cubicTo(4.6, -0.5, 0, -0.6, 0, 5);
        p.cubicTo(0, 10.6, 4.6, 10.5, 5.6, 8.2);
        return {p, 5.6};
    case 'D':
        p.moveTo(0, 0);
        p.lineTo(0, 10);
        p.lineTo(2.2, 10);
        p.cubicTo(6.4, 10, 6.4, 0, 2.2, 0);
        p.closeSubpath();
        return {p, 5.4};
    case 'E':
        p.moveTo(5.2, 0);
        p.lineTo(0, 0);
        p.lineTo(0, 10);
        p.lineTo(5.2, 10);
        p.moveTo(0, 5);
        p.lineTo(4.2, 5);
        return {p, 5.2};
    case 'H':
        p.moveTo(0, 0);
        p.lineTo(0, 10);
        p.moveTo(5.6, 0);
        p.lineTo(5.6, 10);
        p.moveTo(0, 5);
        p.lineTo(5.6, 5);
        return {p, 5.6};
    case 'J':
        p.moveTo(5, 0);
        p.lineTo(5, 7);
        p.cubicTo(5, 10.4, 0, 10.4, 0, 7.4);
        return {p, 5};
    case 'K':
        p.moveTo(0, 0);
        p.lineTo(0, 10);
        p.moveTo(5.8, 0);
        p.lineTo(0, 6.4);
        p.moveTo(2.1, 4.1);
        p.lineTo(6, 10);
        return {p, 6};
    case 'Q':
        p.addEllipse(QRectF(0, 0, 6.4, 10));
        p.moveTo(3.7, 6.9);
        p.lineTo(6.6, 10.4);
        return {p, 6.4};
    case 'R':
        p.moveTo(0, 10);
        p.lineTo(0, 0);
        p.lineTo(3.2, 0);
        p.cubicTo(6.1, 0, 6.1, 5, 3.2, 5);
        p.lineTo(0, 5);
        p.moveTo(2.8, 5);
        p.lineTo(5.8, 10);
        return {p, 5.8};
    case '0':
        p.addEllipse(QRectF(0, 0, 5, 10));
        return {p, 5};
    case '1':
        p.moveTo(0, 2);
        p.lineTo(2.2, 0);
        p.lineTo(2.2, 10);
        return {p, 2.2};
    case '2':
        p.moveTo(0.2, 2.6);
        p.cubicTo(0.4, -0.8, 5.6, -0.8, 5.6, 2.6);
        p.cubicTo(5.6, 5, 0.6, 7.2, 0, 10);
        p.lineTo(6, 10);
        return {p, 6};
    case '3':
        p.moveTo(0.3, 1.6);
        p.cubicTo(1.5, -0.6, 5.6, -0.4, 5.4, 2.6);
        p.cubicTo(5.3, 4.4, 3.6, 4.8, 2.4, 4.8);
        p.cubicTo(4.2, 4.8, 5.9, 5.6, 5.8, 7.4);
        p.cubicTo(5.6, 10.6, 1.2, 10.8, 0.1, 8.4);
        return {p, 5.8};
    case '4':
        p.moveTo(4.6, 10);
        p.lineTo(4.6, 0);
        p.lineTo(0, 7);
        p.lineTo(6.2, 7);
        return {p, 6.2};
    case '5':
        p.moveTo(5.6, 0);
        p.lineTo(1, 0);
        p.lineTo(0.6, 4.4);
        p.cubicTo(1.6, 3.6, 5.8, 3.4, 5.8, 7);
        p.cubicTo(5.8, 10.6, 1.2, 10.8, 0.1, 8.6);
        return {p, 5.8};
    case '6':
        return glyphSix();
    case '7':
        p.moveTo(0, 0);
        p.lineTo(6, 0);
        p.lineTo(2, 10);
        return {p, 6};
    case '8':
        p.addEllipse(QRectF(0.5, 0, 5, 4.7));
        p.addEllipse(QRectF(0, 4.5, 6, 5.5));
        return {p, 6};
    case '9': {
        const Glyph six = glyphSix();
        // Turning the six by 180 degrees inside its own box gives the nine: (x, y) maps to (width
        // − x, 10 − y), so the box maps onto itself and the loop moves to the top.
        return {QTransform(-1, 0, 0, -1, six.width, 10).map(six.path), six.width};
    }
    default:
        return {p, 0};
    }
}

// The centre lines of a word, set from x = 0 with the given gap between glyphs; also its width.
Glyph word(const QString& text, qreal gap)
{
    // The glyphs share one path, each shifted right by the widths and gaps before it.
    QPainterPath path;
    qreal x = 0;
    for (const QChar c : text) {
        const Glyph g = glyph(c);
        path.addPath(QTransform::fromTranslate(x, 0).map(g.path));
        x += g.width + gap;
    }
    // The loop leaves one gap too many after the last glyph, so it is taken off; "10" with gap 0.9
    // gives 2.2 + 0.9 + 5 = 8.1. An empty text gets width 0 rather than −gap.
    return {path, text.isEmpty() ? 0 : x - gap};
}

// Strokes a word of the given height centred on centreX with its top at top.
void drawWord(QPainter& painter, const QString& text, qreal centreX, qreal top, qreal height,
              qreal gap, const QPen& pen)
{
    const Glyph w = word(text, gap);
    // Glyph units are tenths of the word's height, so k converts them to logical pixels. The path
    // is mapped before stroking, so the pen is not scaled by k and its width stays in the
    // painter's own units at any height.
    const qreal k = height / 10.0;
    QTransform t;
    // Centring uses the scaled width: a 6-unit "A" at height 9 is 5.4 px wide and starts 2.7 px
    // left of centreX.
    t.translate(centreX - w.width * k / 2, top);
    t.scale(k, k);
    painter.strokePath(t.map(w.path), pen);
}

// ---- Suit signs ----------------------------------------------------------------------------
// Each sign fills a box 1 unit wide and 1 unit high, its centre at (0, 0).

QPainterPath heart()
{
    // Two lobes meeting in a dip at (0, −0.26), traced as one closed outline down to the point at
    // (0, 0.5).
    QPainterPath p;
    p.moveTo(0, 0.5);
    p.cubicTo(-0.2, 0.22, -0.5, 0.08, -0.5, -0.2);
    p.cubicTo(-0.5, -0.58, -0.06, -0.6, 0, -0.26);
    p.cubicTo(0.06, -0.6, 0.5, -0.58, 0.5, -0.2);
    p.cubicTo(0.5, 0.08, 0.2, 0.22, 0, 0.5);
    p.closeSubpath();
    return p;
}

QPainterPath diamond()
{
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.16, -0.2, 0.4, 0);
    p.quadTo(0.16, 0.2, 0, 0.5);
    p.quadTo(-0.16, 0.2, -0.4, 0);
    p.quadTo(-0.16, -0.2, 0, -0.5);
    p.closeSubpath();
    return p;
}

QPainterPath stem()
{
    QPainterPath p;
    // A flared foot from just below the centre to the bottom edge; club and spade both add it.
    p.moveTo(-0.05, 0.1);
    p.quadTo(-0.06, 0.38, -0.22, 0.5);
    p.lineTo(0.22, 0.5);
    p.quadTo(0.06, 0.38, 0.05, 0.1);
    p.closeSubpath();
    return p;
}

QPainterPath club()
{
    QPainterPath p;
    // Winding fill makes the overlapping circles and stem fill as one shape; under Qt's default
    // odd-even rule their overlaps would be left empty.
    p.setFillRule(Qt::WindingFill);
    constexpr qreal r = 0.215;
    p.addEllipse(QPointF(0, -0.27), r, r);
    p.addEllipse(QPointF(-0.27, 0.07), r, r);
    p.addEllipse(QPointF(0.27, 0.07), r, r);
    // The middle point lies about 0.27 from each lobe's centre, beyond the 0.215 radius, so this
    // small disc fills the space there.
    p.addEllipse(QPointF(0, 0.0), 0.1, 0.1);
    p.addPath(stem());
    return p;
}

QPainterPath spade()
{
    QPainterPath p;
    // Winding fill, as in club, so the stem added over the leaf's lower dip does not leave a hole
    // where the two overlap.
    p.setFillRule(Qt::WindingFill);
    p.moveTo(0, -0.5);
    p.cubicTo(-0.16, -0.26, -0.5, -0.1, -0.5, 0.14);
    p.cubicTo(-0.5, 0.42, -0.12, 0.46, 0, 0.2);
    p.cubicTo(0.12, 0.46, 0.5, 0.42, 0.5, 0.14);
    p.cubicTo(0.5, -0.1, 0.16, -0.26, 0, -0.5);
    p.closeSubpath();
    p.addPath(stem());
    return p;
}

// Suits 1 and 3 are the red ones (see isRed); every value other than 1, 2 and 3 draws the spade.
QPainterPath suitSign(int suit)
{
    switch (suit) {
    case 1: return heart();
    case 2: return club();
    case 3: return diamond();
    default: return spade();
    }
}

bool isRed(int suit) { return suit == 1 || suit == 3; }

QColor suitColour(int suit) { return QColor::fromRgb(isRed(suit) ? kRedSuit : kBlackSuit); }

// Fills the suit sign with its centre at (x, y), size units wide, upside down when turned.
void drawSign(QPainter& painter, int suit, qreal x, qreal y, qreal size, bool turned = false)
{
    // The steps act on the path in reverse order: it is scaled to size first, then turned about
    // its own centre, then moved to (x, y), so a turned sign keeps its place.
    QTransform t;
    t.translate(x, y);
    if (turned)
        t.rotate(180);
    t.scale(size, size);
    painter.fillPath(t.map(suitSign(suit)), suitColour(suit));
}

// ---- Faces ---------------------------------------------------------------------------------

QString valueText(int number)
{
    switch (number) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(number);
    }
}

// The value above a small suit sign, in the top-left corner of an upright card.
void drawCornerIndex(QPainter& painter, int suit, int number)
{
    constexpr qreal centreX = 6.5;
    const QString text = valueText(number);
    QPen pen(suitColour(suit), 1.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // "10" is set narrower, so that both digits stay inside the corner.
    const qreal gap = text.size() > 1 ? 0.9 : 1.0;
    painter.save();
    // The squeeze is 0.8 across, about centreX, so the value stays centred: "10" is 8.1 units,
    // 7.29 px at height 9, and shrinks to about 5.8 px, from about 3.6 to 9.4.
    if (text.size() > 1) {
        painter.translate(centreX, 0);
        painter.scale(0.8, 1);
        painter.translate(-centreX, 0);
        // This pen is squeezed by the painter too, so the digits' upright strokes come out about
        // 1.35 × 0.8 ≈ 1.1 px wide.
        pen.setWidthF(1.35);
    }
    drawWord(painter, text, centreX, 3.5, 9, gap, pen);
    // Restoring first keeps the sign unsqueezed. The value runs from 3.5 down to 12.5, and the
    // 7.5-unit sign centred at 18.5 starts at 14.75, below it.
    painter.restore();
    drawSign(painter, suit, centreX, 18.5, 7.5);
}

// One pip's place on the face; column picks one of drawPips' three x positions.
struct Pip {
    int column; // 0 left, 1 middle, 2 right
    qreal row;  // 0 top .. 1 bottom
};

// The tables are static, so the returned span stays valid after the call; numbers without a table,
// such as 1 and 11 to 13, get an empty span and so no pips.
std::span<const Pip> pipLayout(int number)
{
    static constexpr Pip two[] = {{1, 0}, {1, 1}};
    static constexpr Pip three[] = {{1, 0}, {1, 0.5}, {1, 1}};
    static constexpr Pip four[] = {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    static constexpr Pip five[] = {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    static constexpr Pip six[] = {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    static constexpr Pip seven[] = {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    static constexpr Pip eight[] = {{0, 0},   {2, 0}, {1, 0.25}, {0, 0.5},
                                    {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
    static constexpr Pip nine[] = {{0, 0},       {2, 0},       {0, 1.0 / 3}, {2, 1.0 / 3}, {1, 0.5},
                                   {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1},       {2, 1}};
    static constexpr Pip ten[] = {{0, 0},       {2, 0},       {1, 1.0 / 6}, {0, 1.0 / 3}, {2, 1.0 / 3},
                                  {0, 2.0 / 3}, {2, 2.0 / 3}, {1, 5.0 / 6}, {0, 1},       {2, 1}};
    switch (number) {
    case 2: return two;
    case 3: return three;
    case 4: return four;
    case 5: return five;
    case 6: return six;
    case 7: return seven;
    case 8: return eight;
    case 9: return nine;
    case 10: return ten;
    default: return {};
    }
}

void drawPips(QPainter& painter, int suit, int number)
{
    // The middle column sits at 30 with the side columns 10.5 px to either side.
    constexpr qreal columns[] = {19.5, 30, 40.5};
    constexpr qreal top = 16.5;
    constexpr qreal bottom = kHeight - top;
    for (const Pip pip : pipLayout(number)) {
        // row scales between the top and bottom rows, so 0.5 lands halfway; only pips with row
        // above 0.5 are turned, and a pip at exactly 0.5 stays upright.
        const qreal y = top + pip.row * (bottom - top);
        drawSign(painter, suit, columns[pip.column], y, 10, pip.row > 0.5);
    }
}

// One half of a court figure, drawn in the frame's upper half with the frame's top-left corner
// at (0, 0); the lower half is the same turned about the frame's centre.
void drawCourtHalf(QPainter& painter, int suit, int number, qreal w, qreal h)
{
    const QColor robe = suitColour(suit);
    const qreal cx = w / 2;
    const qreal headY = 13.0;
    const QPen outline(kInk, 0.6);

    // Robe: square shoulders, a gold band down the front and a collar, ermine for the crowned.
    QPainterPath body;
    // The robe reaches down to y = h, the frame's centre line once drawCourt has moved the
    // painter, so it meets the turned lower half there.
    body.moveTo(3, h);
    body.lineTo(3, 28.5);
    body.quadTo(3, 23, 9, 22.5);
    body.lineTo(w - 9, 22.5);
    body.quadTo(w - 3, 23, w - 3, 28.5);
    body.lineTo(w - 3, h);
    body.closeSubpath();
    painter.setPen(outline);
    painter.setBrush(robe);
    painter.drawPath(body);
    painter.setBrush(kBlue);
    painter.drawRect(QRectF(3, 29, 4.5, h - 29));
    painter.drawRect(QRectF(w - 7.5, 29, 4.5, h - 29));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kGold));
    painter.drawRect(QRectF(cx - 2, 24, 4, h - 24));
    painter.setPen(outline);
    // The jack's collar is gold and gets no ermine dots; every other figure gets a white collar
    // with three ink dots.
    painter.setBrush(number == 11 ? QColor(kGold) : kWhite);
    QPainterPath collar;
    collar.moveTo(7, 23.2);
    collar.lineTo(w - 7, 23.2);
    // Curving back to its start closes the collar into a lens that bows down toward the control
    // point at y = 31 under the shoulder line.
    collar.quadTo(cx, 31, 7, 23.2);
    painter.drawPath(collar);
    if (number != 11) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        for (const qreal dx : {-4.0, 0.0, 4.0})
            painter.drawEllipse(QPointF(cx + dx, dx == 0.0 ? 26.2 : 24.6), 0.5, 0.7);
    }

    // What the figure holds: a sword for the king, a flower for the queen, a halberd for the jack.
    if (number == 13) {
        painter.setPen(QPen(kSteel, 1.4, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(w - 6.3, 4), QPointF(w - 6.3, 28));
        painter.setPen(QPen(QColor(kGold), 1.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(w - 9.3, 27), QPointF(w - 3.3, 27));
    } else if (number == 12) {
        painter.setPen(QPen(QColor(30, 120, 40), 0.9));
        painter.drawLine(QPointF(6.5, 20), QPointF(7.2, 29.5));
        painter.setPen(QPen(kInk, 0.4));
        // The petals are gold when the robe has the black suit colour and red otherwise, each with
        // a gold centre drawn on top.
        painter.setBrush(robe == QColor(kBlackSuit) ? QColor(kGold) : QColor(kRedSuit));
        painter.drawEllipse(QPointF(6.5, 19), 2.4, 2.4);
        painter.setBrush(QColor(kGold));
        painter.drawEllipse(QPointF(6.5, 19), 0.9, 0.9);
    } else {
        painter.setPen(QPen(kHair, 1.0));
        painter.drawLine(QPointF(w - 6.3, 4), QPointF(w - 6.3, h));
        painter.setPen(QPen(kInk, 0.4));
        painter.setBrush(kSteel);
        QPainterPath blade;
        blade.moveTo(w - 6.3, 3);
        blade.lineTo(w - 2.6, 6.5);
        blade.lineTo(w - 6.3, 9.5);
        blade.closeSubpath();
        painter.drawPath(blade);
    }

    // The hand on the item.
    painter.setPen(QPen(kInk, 0.4));
    painter.setBrush(QColor(kSkin));
    // The hand sits on the held item: near the flower stem's foot for the queen, on the right-hand
    // shaft for the king and jack.
    painter.drawEllipse(QPointF(number == 12 ? 7.2 : w - 6.3, 29.5), 1.8, 1.8);

    // Hair behind the face: long for the queen, short for the others.
    painter.setPen(Qt::NoPen);
    // Hair is painted before the face so the face covers all but the hair's rim.
    painter.setBrush(kHair);
    if (number == 12)
        painter.drawRoundedRect(QRectF(cx - 7.2, headY - 4.5, 14.4, 14.5), 4, 4);
    else
        painter.drawEllipse(QPointF(cx, headY - 1.2), 5.6, 5.2);

    // Face.
    painter.setPen(QPen(kInk, 0.5));
    painter.setBrush(QColor(kSkin));
    painter.drawEllipse(QPointF(cx, headY), 5.0, 5.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(cx - 1.7, headY - 0.6), 0.55, 0.55);
    painter.drawEllipse(QPointF(cx + 1.7, headY - 0.6), 0.55, 0.55);
    painter.setPen(QPen(QColor(190, 40, 40), 0.6));
    painter.drawLine(QPointF(cx - 1.2, headY + 2.8), QPointF(cx + 1.2, headY + 2.8));
    if (number == 13) {
        painter.setPen(QPen(kInk, 0.4));
        painter.setBrush(kHair);
        QPainterPath beard;
        beard.moveTo(cx - 4.4, headY + 1.2);
        beard.quadTo(cx, headY + 10.5, cx + 4.4, headY + 1.2);
        beard.quadTo(cx, headY + 5.5, cx - 4.4, headY + 1.2);
        painter.drawPath(beard);
    }

    // Headwear: a pointed crown for the king, a crown with pearls for the queen, a feathered cap
    // for the jack.
    painter.setPen(QPen(kInk, 0.5));
    // Headwear is painted last so it lies over the top of the hair and face.
    if (number == 13) {
        QPainterPath crown;
        crown.moveTo(cx - 5, headY - 4);
        crown.lineTo(cx - 5.6, headY - 11);
        crown.lineTo(cx - 2.6, headY - 7.4);
        crown.lineTo(cx, headY - 12);
        crown.lineTo(cx + 2.6, headY - 7.4);
        crown.lineTo(cx + 5.6, headY - 11);
        crown.lineTo(cx + 5, headY - 4);
        crown.closeSubpath();
        painter.setBrush(QColor(kGold));
        painter.drawPath(crown);
    } else if (number == 12) {
        QPainterPath crown;
        crown.moveTo(cx - 4.6, headY - 4);
        crown.lineTo(cx - 4.6, headY - 8.4);
        crown.quadTo(cx, headY - 6.4, cx + 4.6, headY - 8.4);
        crown.lineTo(cx + 4.6, headY - 4);
        crown.closeSubpath();
        painter.setBrush(QColor(kGold));
        painter.drawPath(crown);
        painter.setBrush(kWhite);
        for (const qreal dx : {-4.6, 0.0, 4.6})
            painter.drawEllipse(QPointF(cx + dx, headY - (dx == 0.0 ? 8.6 : 9.4)), 1.2, 1.2);
    } else {
        painter.setBrush(kBlue);
        // drawChord takes angles in sixteenths of a degree, so 0 to 180 × 16 keeps the upper half
        // of the ellipse as the cap's dome.
        painter.drawChord(QRectF(cx - 6.4, headY - 10.5, 12.8, 10), 0, 180 * 16);
        painter.setBrush(QColor(kGold));
        painter.drawRect(QRectF(cx - 5.6, headY - 6, 11.2, 1.6));
        painter.setPen(QPen(robe, 1.1, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        QPainterPath feather;
        feather.moveTo(cx + 3, headY - 7);
        feather.quadTo(cx + 9, headY - 10, cx + 10, headY - 13);
        painter.drawPath(feather);
    }
}

void drawCourt(QPainter& painter, int suit, int number)
{
    // The frame is inset 12.5 px at each side and 9.5 px at top and bottom, and each pass draws
    // one half of its height.
    const QRectF frame(12.5, 9.5, kWidth - 25, kHeight - 19);
    const qreal halfHeight = frame.height() / 2;

    painter.save();
    // Clipping keeps both halves' drawing inside the frame.
    painter.setClipRect(frame);
    painter.fillRect(frame, QColor(250, 240, 214));
    // The turned pass rotates 180 degrees about the frame's centre before moving to its top-left,
    // so the same half drawing lands upside down in the lower half; save and restore keep the
    // passes from adding up their transforms.
    for (const bool turned : {false, true}) {
        painter.save();
        if (turned) {
            painter.translate(frame.center());
            painter.rotate(180);
            painter.translate(-frame.center());
        }
        painter.translate(frame.topLeft());
        drawCourtHalf(painter, suit, number, frame.width(), halfHeight);
        painter.restore();
    }
    // The clip is lifted before the border, whose 1 px stroke straddles the frame edge and would
    // otherwise lose its outer half.
    painter.restore();

    painter.setPen(QPen(suitColour(suit), 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
    painter.setPen(QPen(kInk, 1.0));
    painter.drawRect(frame);
    // The small signs sit 4.5 px in from the frame's sides and 5 px from its top and bottom,
    // upright at top-left and turned at bottom-right.
    drawSign(painter, suit, frame.left() + 4.5, frame.top() + 5, 5.5);
    drawSign(painter, suit, frame.right() - 4.5, frame.bottom() - 5, 5.5, true);
}

// A black picture of the card's size with antialiased drawing in logical pixels.
QImage blankCard(int scale, QPainter& painter)
{
    QImage image(pictures::kWidth * scale, pictures::kHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    // The painter must not be active yet; the caller draws with it and must end it before the
    // image is used.
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling after begin makes every later coordinate a logical pixel: at scale 2 a 1 px line
    // covers 2 image pixels.
    painter.scale(scale, scale);
    return image;
}

// The whole card in logical pixels; both outlines are insets of it.
const QRectF kCardRect(0, 0, kWidth, kHeight);

} // namespace

QImage drawFace(int card, int scale)
{
    const int suit = suitOf(card);
    const int number = numberOf(card);

    QPainter painter;
    QImage image = blankCard(scale, painter);
    painter.setPen(QPen(kEdge, 0.5));
    painter.setBrush(kWhite);
    // Inset by 0.25 so the 0.5 px edge stroke, which spreads 0.25 px each side of the path, lies
    // fully inside the card.
    painter.drawRoundedRect(kCardRect.adjusted(0.25, 0.25, -0.25, -0.25), kCornerRadius, kCornerRadius);

    for (const bool turned : {false, true}) {
        painter.save();
        // Moving to the far corner and turning 180 degrees maps (x, y) to (kWidth − x, kHeight −
        // y), so the same index lands upside down in the bottom-right corner.
        if (turned) {
            painter.translate(kWidth, kHeight);
            painter.rotate(180);
        }
        drawCornerIndex(painter, suit, number);
        painter.restore();
    }

    // Number 1 draws one large sign of size 26, 2 to 10 the pips, and anything above 10 a court
    // figure.
    if (number == 1)
        drawSign(painter, suit, kWidth / 2, kHeight / 2, 26);
    else if (number <= 10)
        drawPips(painter, suit, number);
    else
        drawCourt(painter, suit, number);
    // blankCard began this painter, so it is ended here before the image is returned.
    painter.end();
    return image;
}

QImage drawAddCard(int scale)
{
    QPainter painter;
    QImage image = blankCard(scale, painter);
    painter.setPen(QPen(kWhite, 1.0));
    painter.setBrush(Qt::NoBrush);
    // Inset by 0.5 so the 1 px white stroke stays inside the card.
    painter.drawRoundedRect(kCardRect.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);

    // Block capitals: a square pen, the letters set a quarter wider than the card values.
    const QPen block(kWhite, 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const char* const lines[] = {"ADD", "CARD", "HERE"};
    // With the origin moved to the card's middle and the squeeze after it, each word centred on x
    // = 0 is centred on the card. Its width and the pen's width across both grow by 1.25.
    painter.translate(kWidth / 2, 0);
    painter.scale(1.25, 1);
    qreal top = 6.5;
    for (const char* line : lines) {
        drawWord(painter, QString::fromLatin1(line), 0, top, 9.5, 2.6, block);
        // Line tops fall at 6.5, 20.5 and 34.5; at height 9.5 each word ends 4.5 px above the
        // next.
        top += 14;
    }
    painter.end();
    return image;
}

QImage drawIcon(int size)
{
    // Drawn without antialiasing, so that every pixel keeps one colour of the palette.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // At size 16 the shadow offset is 1 px and the sign 14 px; at 32 they are 2 and 29, leaving
    // room for the offset copy inside the image.
    const qreal shadow = size / 16.0;
    const qreal sign = size - shadow - 1;
    // The shadow is drawn first and the red copy over it, so only the shadow's lower-right rim
    // stays visible.
    for (const bool isShadow : {true, false}) {
        const qreal offset = isShadow ? shadow : 0;
        QTransform t;
        // At size 16 the centre is at 7.5, so the red diamond spans y 0.5 to 14.5 and its shadow
        // 1.5 to 15.5.
        t.translate(sign / 2 + 0.5 + offset, sign / 2 + 0.5 + offset);
        // The unit diamond is 0.8 wide, so widening by 1.1 makes it 0.88 × sign wide, about 12.3
        // px at size 16.
        t.scale(sign * 1.1, sign);
        painter.fillPath(t.map(diamond()), QColor::fromRgb(isShadow ? kIconShadow : kIconRed));
    }
    painter.end();
    return image;
}

} // namespace vantor::cardart
