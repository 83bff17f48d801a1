/*
 * Draws a court card's framed picture. A cream ground fills the frame between the corner indexes.
 * The figure's upper half is then drawn twice: once upright and once turned half a turn about the
 * card's centre, each time clipped to the frame's upper half. Each half is built in frame
 * coordinates from layered paths: the robe, then the head and props chosen by the court, then a
 * suit sign in the frame's top-left. The helpers set pen and brush on every call, so only the
 * drawing order decides which shape covers which. A waist line and an outline finish the frame.
 */
#include "court_figures.h"

#include "card_geometry.h"

#include <QPainterPath>
#include <QPolygonF>

#include <initializer_list>

namespace vantor::cardgen {

namespace {

// The frame stands between the two corner indexes. The figure is drawn for the upper half in
// the frame's own coordinates (x 0..kFrameWidth, y 0 at the frame's top, kWaist at the middle)
// and drawn a second time half a turn round.
constexpr qreal kFrameLeft = 16;
constexpr qreal kFrameTop = 4;
constexpr qreal kFrameWidth = 28;
// The frame keeps kFrameTop clear at top and bottom. The turned copy's clipped band therefore runs
// from cardHeight - kFrameTop up to kFrameTop + kWaist, meeting the upright half exactly at the
// waist.
constexpr qreal kFrameHeight = kCardHeight - 2 * kFrameTop;
constexpr qreal kWaist = kFrameHeight / 2;
constexpr qreal kMiddle = kFrameWidth / 2;

const QColor kRed(200, 24, 32);
const QColor kYellow(246, 196, 36);
const QColor kBlue(36, 72, 176);
const QColor kSkin(253, 226, 196);
const QColor kGround(255, 251, 238);
const QColor kHair(40, 28, 24);

// Each suit dresses its court in its own colours, so that no two court cards look alike even
// from across the table.
struct Dress {
    QColor robe;
    QColor band;
    QColor trim;
};

Dress dressOf(Suit suit)
{
    switch (suit) {
    case Suit::Hearts:
        return {kRed, kYellow, kBlue};
    case Suit::Clubs:
        return {QColor(28, 120, 64), kYellow, kRed};
    case Suit::Diamonds:
        return {kBlue, kRed, kYellow};
    case Suit::Spades:
        return {QColor(44, 44, 52), kRed, kYellow};
    }
    // Reached only for a value outside the four suits, and gives an empty Dress.
    return {};
}

enum class Court { Jack, Queen, King };

// Every filled shape gets the same thin black outline with round joins. The pen and brush are set
// again on each call because dot and line change them.
void fillOutlined(QPainter& painter, const QPainterPath& path, const QColor& colour)
{
    painter.setPen(QPen(Qt::black, 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(path);
}

QPainterPath closedShape(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

void dot(QPainter& painter, QPointF at, qreal radius, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(at, radius, radius);
}

void line(QPainter& painter, QPointF from, QPointF to, const QColor& colour, qreal width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

// The robe from the shoulders down to the waist: the main colour with a band of the second one
// down the front, and a collar of the third.
void drawRobe(QPainter& painter, const QColor& main, const QColor& band, const QColor& collar)
{
    // The robe's bottom edge sits at kWaist + 1, one unit past the clip. The cut at the waist
    // therefore shows no outline of its own.
    QPainterPath robe;
    robe.moveTo(0.5, kWaist + 1);
    robe.lineTo(0.5, 33);
    robe.cubicTo(0.5, 28, 5, 25.5, 9, 25);
    robe.lineTo(19, 25);
    robe.cubicTo(23, 25.5, 27.5, 28, 27.5, 33);
    robe.lineTo(27.5, kWaist + 1);
    robe.closeSubpath();
    fillOutlined(painter, robe, main);

    QPainterPath front;
    // The front band also runs to kWaist + 1, so the clip cuts it flush with the robe.
    front.addRect(QRectF(kMiddle - 3, 26, 6, kWaist + 1 - 26));
    fillOutlined(painter, front, band);
    line(painter, {kMiddle, 29}, {kMiddle, kWaist}, Qt::black, 0.5);

    QPainterPath neck;
    neck.addEllipse(QRectF(8.5, 23, 11, 4.5));
    fillOutlined(painter, neck, collar);
}

void drawFace(QPainter& painter)
{
    // A skin oval centred on kMiddle at y 18.5. The eyes, the three-point nose and the red mouth
    // are all placed relative to kMiddle, so they stay centred if the frame's width changes.
    QPainterPath face;
    face.addEllipse(QPointF(kMiddle, 18.5), 4.2, 5.2);
    fillOutlined(painter, face, kSkin);
    dot(painter, {kMiddle - 1.7, 17.6}, 0.65, Qt::black);
    dot(painter, {kMiddle + 1.7, 17.6}, 0.65, Qt::black);
    painter.setPen(QPen(Qt::black, 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({{kMiddle, 18.2}, {kMiddle - 0.5, 20.1}, {kMiddle + 0.3, 20.3}}));
    line(painter, {kMiddle - 1.1, 21.9}, {kMiddle + 1.1, 21.9}, kRed, 0.7);
}

// Fair hair showing round the face, for the two men.
void drawFaceInShortHair(QPainter& painter, const QRectF& hair, qreal roundness)
{
    // Drawn before the face, so the face covers its middle and only a rim of hair shows round it.
    QPainterPath outline;
    outline.addRoundedRect(hair, roundness, roundness);
    fillOutlined(painter, outline, kYellow);
    drawFace(painter);
}

// A young man: short hair, a beret with a feather.
void drawJackHead(QPainter& painter)
{
    drawFaceInShortHair(painter, QRectF(8.6, 11.5, 10.8, 12), 4);

    // The feather comes before the cap so that the cap hides its root.
    QPainterPath feather;
    feather.moveTo(18, 11.5);
    feather.cubicTo(22, 9, 24.5, 5.5, 25.5, 1);
    feather.cubicTo(21.5, 3, 18.5, 6.5, 18, 11.5);
    fillOutlined(painter, feather, kBlue);

    QPainterPath cap;
    cap.moveTo(8, 14);
    cap.cubicTo(7, 8.5, 13, 6.5, 21.5, 10);
    cap.lineTo(20.5, 14);
    cap.closeSubpath();
    fillOutlined(painter, cap, kRed);
    QPainterPath band;
    band.addRect(QRectF(8, 12.5, 12.6, 2));
    fillOutlined(painter, band, kYellow);
}

// A woman: long hair to the shoulders, a small crown set with jewels.
void drawQueenHead(QPainter& painter)
{
    // The hair reaches y 28.5, below the collar. Because drawHalf draws the robe first, the hair
    // lies over the robe's shoulders.
    QPainterPath hair;
    hair.moveTo(kMiddle, 10.5);
    hair.cubicTo(8, 10.5, 8.5, 20, 7, 28.5);
    hair.cubicTo(9, 27.5, 10, 28.5, 11, 27);
    hair.lineTo(17, 27);
    hair.cubicTo(18, 28.5, 19, 27.5, 21, 28.5);
    hair.cubicTo(19.5, 20, 20, 10.5, kMiddle, 10.5);
    hair.closeSubpath();
    fillOutlined(painter, hair, kHair);
    drawFace(painter);

    // Seven points giving three peaks, with the tallest at kMiddle.
    const QPainterPath crown = closedShape({{9.5, 14}, {9.5, 9}, {11.8, 11}, {kMiddle, 7}, {16.2, 11}, {18.5, 9}, {18.5, 14}});
    fillOutlined(painter, crown, kYellow);
    dot(painter, {kMiddle, 12.4}, 1.1, kRed);
    dot(painter, {11.3, 12.6}, 0.7, kBlue);
    dot(painter, {16.7, 12.6}, 0.7, kBlue);
    dot(painter, {kMiddle, 7.2}, 0.8, kRed);
}

// A bearded man under a tall crown.
void drawKingHead(QPainter& painter)
{
    drawFaceInShortHair(painter, QRectF(8.6, 12, 10.8, 11), 3);

    // Drawn after the face, so the beard covers the chin and the lower part of the oval.
    QPainterPath beard;
    beard.moveTo(9.9, 19);
    beard.cubicTo(10.5, 21.5, 12, 21, kMiddle, 20.8);
    beard.cubicTo(16, 21, 17.5, 21.5, 18.1, 19);
    beard.cubicTo(18.8, 25, 16.5, 29, kMiddle, 29.5);
    beard.cubicTo(11.5, 29, 9.2, 25, 9.9, 19);
    beard.closeSubpath();
    fillOutlined(painter, beard, kYellow);
    line(painter, {kMiddle - 1.2, 23.2}, {kMiddle + 1.2, 23.2}, kRed, 0.7);

    // The red cap goes under the crown and shows between its peaks.
    QPainterPath cap;
    cap.addEllipse(QRectF(9.5, 5.5, 9, 8));
    fillOutlined(painter, cap, kRed);
    const QPainterPath crown = closedShape({{8, 14}, {7.3, 3.5}, {10.7, 8}, {kMiddle, 2}, {17.3, 8}, {20.7, 3.5}, {20, 14}});
    fillOutlined(painter, crown, kYellow);
    QPainterPath band;
    band.addRect(QRectF(8, 11.5, 12, 2.5));
    fillOutlined(painter, band, kYellow);
    dot(painter, {kMiddle, 12.75}, 1, kRed);
    dot(painter, {10.6, 12.75}, 0.8, kBlue);
    dot(painter, {17.4, 12.75}, 0.8, kBlue);
    // Gold balls on the same three points as the crown's peaks.
    for (const QPointF tip : {QPointF(7.3, 3.5), QPointF(kMiddle, 2), QPointF(20.7, 3.5)})
        dot(painter, tip, 0.9, kYellow);
}

// The king's ermine collar: white with black tails.
void drawErmine(QPainter& painter)
{
    QPainterPath collar;
    collar.addRoundedRect(QRectF(4, 24.5, 20, 4.5), 2, 2);
    fillOutlined(painter, collar, Qt::white);
    for (const qreal x : {7.0, 11.0, 17.0, 21.0})
        line(painter, {x, 25.8}, {x, 27.6}, Qt::black, 0.8);
}

void drawSceptre(QPainter& painter)
{
    // A black rod drawn first, then a yellow one half as wide on top. This leaves a yellow rod
    // with black edges (1.6 - 0.8) / 2 = 0.4 wide on each side.
    line(painter, {22.5, 30}, {22.5, kWaist}, Qt::black, 1.6);
    line(painter, {22.5, 30}, {22.5, kWaist}, kYellow, 0.8);
    QPainterPath orb;
    orb.addEllipse(QPointF(22.5, 29.5), 1.6, 1.6);
    fillOutlined(painter, orb, kYellow);
}

void drawFlower(QPainter& painter)
{
    line(painter, {21.5, 32}, {19.5, kWaist}, Qt::black, 0.7);
    // Five circles of radius 1, each centred 1.3 above the flower's centre (31.5 - 30.2), turned
    // about that centre in 72 degree steps to form a ring of petals.
    for (int petal = 0; petal < 5; ++petal) {
        QPainterPath leaf;
        leaf.addEllipse(QPointF(21.5, 30.2), 1, 1);
        QTransform turn;
        turn.translate(21.5, 31.5).rotate(72.0 * petal).translate(-21.5, -31.5);
        fillOutlined(painter, turn.map(leaf), Qt::white);
    }
    // The red heart of the flower is drawn last, over the petals' inner ends.
    dot(painter, {21.5, 31.5}, 0.8, kRed);
}

void drawHalf(QPainter& painter, Court court, Suit suit)
{
    const Dress dress = dressOf(suit);
    switch (court) {
    case Court::Jack:
        drawRobe(painter, dress.robe, dress.band, dress.trim);
        drawJackHead(painter);
        break;
    case Court::Queen:
        // The queen alone gets a white collar instead of the suit's trim colour.
        drawRobe(painter, dress.robe, dress.band, Qt::white);
        drawQueenHead(painter);
        drawFlower(painter);
        break;
    case Court::King:
        drawRobe(painter, dress.robe, dress.band, dress.trim);
        // The ermine is drawn before the head, so the king's beard, which reaches y 29.5, lies
        // over the collar.
        drawErmine(painter);
        drawKingHead(painter);
        drawSceptre(painter);
        break;
    }
    // Drawn last in each half, so the sign sits over anything beneath it and appears once per
    // half.
    painter.fillPath(suitSign(suit, QRectF(1.5, 1.5, 6, 6.5)), suitColour(suit));
}

} // namespace

void drawCourtFigure(QPainter& painter, int number, Suit suit)
{
    // Any number other than 11 or 12 is drawn as a king.
    const Court court = number == 11 ? Court::Jack : number == 12 ? Court::Queen : Court::King;
    const QRectF frame(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
    // The ground is filled once, before both halves, so the second half does not paint over the
    // first.
    painter.fillRect(frame, kGround);

    for (int half = 0; half < 2; ++half) {
        // save and restore keep the turn, translation and clip of one pass from leaking into the
        // next pass or back to the caller.
        painter.save();
        if (half == 1)
            turnAboutCentre(painter);
        // The translation comes after the turn, so it acts in turned coordinates and the same
        // frame-relative drawing serves both halves.
        painter.translate(kFrameLeft, kFrameTop);
        // The clip stops anything drawn past kWaist, such as the robe's bottom edge or the beard,
        // from spilling into the other half.
        painter.setClipRect(QRectF(0, 0, kFrameWidth, kWaist));
        drawHalf(painter, court, suit);
        painter.restore();
    }

    // The waist line is drawn after both halves, over the seam where they meet.
    painter.setPen(QPen(Qt::black, 0.6));
    painter.drawLine(QPointF(kFrameLeft, kFrameTop + kWaist), QPointF(kFrameLeft + kFrameWidth, kFrameTop + kWaist));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is grown by half the 1-unit pen. The outline's inner edge then lies on the
    // frame's edge and does not cover the ground.
    painter.drawRect(frame.adjusted(-0.5, -0.5, 0.5, 0.5));
}

} // namespace vantor::cardgen
