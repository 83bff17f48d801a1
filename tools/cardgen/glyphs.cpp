/*
 * Builds block lettering from painter paths instead of a font. skeleton draws a glyph's centre
 * line inside a Frame inset by half a stroke. glyphPath strokes that line with square caps and
 * mitred joins, then trims the result to the glyph's box. textPath places glyphs left to right,
 * advancing by glyphWidth plus the gap. textWidth adds the same widths plus one gap between each
 * pair, so the two always agree. A character outside the set gets an empty outline but still takes
 * the default width.
 */
#include "glyphs.h"

#include <QPainterPathStroker>
#include <QRectF>
#include <QTransform>

#include <cmath>
#include <initializer_list>

namespace vantor::cardgen {

namespace {

// Width of each glyph as a share of the cap height.
qreal widthShare(QChar c)
{
    // Characters not listed, including 'C' and most digits, take the default 0.62.
    switch (c.unicode()) {
    case '1':
        return 0.42;
    case 'J':
        return 0.5;
    case 'E':
        return 0.56;
    case 'A':
        return 0.7;
    case 'Q':
        return 0.7;
    case 'K':
    case 'D':
    case 'R':
    case 'H':
        return 0.64;
    default:
        return 0.62;
    }
}

// The box in which the centre lines run: the glyph's box shrunk by half a stroke on every side,
// so that the stroked outline reaches exactly to the glyph's edges.
struct Frame {
    qreal l, t, r, b;
    qreal w() const { return r - l; }
    qreal h() const { return b - t; }
    qreal cx() const { return (l + r) / 2; }
    qreal cy() const { return (t + b) / 2; }
    qreal x(qreal share) const { return l + share * w(); }
    qreal y(qreal share) const { return t + share * h(); }
};

// A bowl: an upright ellipse spanning the frame's width between two heights.
QRectF bowl(const Frame& f, qreal top, qreal bottom)
{
    return QRectF(f.l, top, f.w(), bottom - top);
}

// One run of straight strokes through the points, in order.
void polyline(QPainterPath& p, std::initializer_list<QPointF> points)
{
    p.moveTo(*points.begin());
    for (auto it = points.begin() + 1; it != points.end(); ++it)
        p.lineTo(*it);
}

// A rounded rectangle whose radius is half the width gives straight sides capped by half-ellipses
// top and bottom; it serves for both 0 and Q.
QPainterPath oval(const Frame& f)
{
    QPainterPath p;
    const qreal r = f.w() / 2;
    p.addRoundedRect(QRectF(f.l, f.t, f.w(), f.h()), r, r);
    return p;
}

// A bowl filling the lower 60% of the frame, plus a stroke from near the top right. The stroke
// ends on the bowl's leftmost point at its mid-height, where its last control point also lies
// straight above. Its tangent is then vertical like the ellipse's, so the two join without a kink.
QPainterPath six(const Frame& f)
{
    QPainterPath p;
    const qreal top = f.y(0.4);
    p.addEllipse(bowl(f, top, f.b));
    p.moveTo(f.x(0.92), f.t);
    p.cubicTo(f.x(0.3), f.t, f.l, f.y(0.25), f.l, (top + f.b) / 2);
    return p;
}

QPainterPath skeleton(QChar c, const Frame& f)
{
    QPainterPath p;
    switch (c.unicode()) {
    case '0':
        return oval(f);
    case '1':
        polyline(p, {{f.l, f.y(0.22)}, {f.r, f.t}, {f.r, f.b}});
        return p;
    case '2': {
        const QRectF top = bowl(f, f.t, f.y(0.52));
        // Arc angles are in degrees, counter-clockwise from three o'clock. The stroke starts at
        // 165 on the left and sweeps 205 clockwise over the top, ending at -40 on the lower right.
        // From there it runs diagonally to the bottom-left corner.
        p.arcMoveTo(top, 165);
        p.arcTo(top, 165, -205);
        p.lineTo(f.l, f.b);
        p.lineTo(f.r, f.b);
        return p;
    }
    case '3': {
        const qreal middle = f.y(0.42);
        polyline(p, {{f.l, f.t}, {f.r, f.t}, {f.x(0.4), middle}});
        // arcTo first draws a straight line from the current point to the arc's start, at 100
        // degrees near the top of the lower bowl. It then sweeps 265 degrees clockwise round to
        // the lower left.
        p.arcTo(bowl(f, middle, f.b), 100, -265);
        return p;
    }
    case '4': {
        const qreal stem = f.x(0.74);
        const qreal bar = f.y(0.7);
        polyline(p, {{stem, f.b}, {stem, f.t}, {f.l, bar}, {f.r, bar}});
        return p;
    }
    case '5': {
        const qreal top = f.y(0.36);
        polyline(p, {{f.r, f.t}, {f.l, f.t}, {f.l, f.y(0.48)}});
        // The stem stops at 0.48, inside the bowl that starts at 0.36. The arc from 145 round to
        // -155 then joins it with a short connecting line.
        p.arcTo(bowl(f, top, f.b), 145, -300);
        return p;
    }
    case '6':
        return six(f);
    case '7':
        polyline(p, {{f.l, f.t}, {f.r, f.t}, {f.x(0.32), f.b}});
        return p;
    case '8': {
        const qreal middle = f.y(0.45);
        p.addEllipse(QRectF(f.x(0.08), f.t, f.w() * 0.84, middle - f.t));
        p.addEllipse(bowl(f, middle, f.b));
        return p;
    }
    case '9':
        // Translating by (l + r, t + b) after a half turn maps each point (x, y) to (l + r - x, t
        // + b - y). The 6 thus turns about the frame's centre into a 9 in the same box.
        return QTransform().translate(f.l + f.r, f.t + f.b).rotate(180).map(six(f));
    case 'A': {
        const qreal bar = f.y(0.66);
        // The bar ends exactly on the legs. For example, with the bar at 0.66 of the height each
        // leg is 0.34 of the way up from the bottom, which puts it (0.34 / 2) = 0.17 of the width
        // in from its side.
        const qreal legShare = (f.b - bar) / f.h() / 2;
        polyline(p, {{f.l, f.b}, {f.cx(), f.t}, {f.r, f.b}});
        polyline(p, {{f.x(legShare), bar}, {f.x(1 - legShare), bar}});
        return p;
    }
    case 'C': {
        const QRectF round(f.l, f.t, f.w(), f.h());
        p.arcMoveTo(round, 48);
        p.arcTo(round, 48, 264);
        return p;
    }
    case 'D': {
        // The bowl is a half-ellipse 1.2 times the frame's width, so its straight top and bottom
        // are only 0.4 of the width long. closeSubpath draws the stem back to the top-left corner.
        const qreal rx = f.w() * 0.6;
        polyline(p, {{f.l, f.t}, {f.r - rx, f.t}});
        p.arcTo(QRectF(f.r - 2 * rx, f.t, 2 * rx, f.h()), 90, -180);
        p.lineTo(f.l, f.b);
        p.closeSubpath();
        return p;
    }
    case 'E':
        polyline(p, {{f.r, f.t}, {f.l, f.t}, {f.l, f.b}, {f.r, f.b}});
        polyline(p, {{f.l, f.cy()}, {f.x(0.85), f.cy()}});
        return p;
    case 'H':
        polyline(p, {{f.l, f.t}, {f.l, f.b}});
        polyline(p, {{f.r, f.t}, {f.r, f.b}});
        polyline(p, {{f.l, f.cy()}, {f.r, f.cy()}});
        return p;
    case 'J': {
        // The hook's half-height is 0.55 of the width, and the arc sweeps from the right side 165
        // degrees clockwise under the bottom.
        const qreal ry = f.w() * 0.55;
        polyline(p, {{f.r, f.t}, {f.r, f.b - ry}});
        p.arcTo(QRectF(f.l, f.b - 2 * ry, f.w(), 2 * ry), 0, -165);
        return p;
    }
    case 'K': {
        const qreal joint = f.y(0.58);
        polyline(p, {{f.l, f.t}, {f.l, f.b}});
        polyline(p, {{f.r, f.t}, {f.l, joint}});
        polyline(p, {{f.x(0.3), f.y(0.44)}, {f.r, f.b}});
        return p;
    }
    case 'Q':
        p = oval(f);
        // The tail runs 0.2 of the width past the frame's bottom-right corner. glyphPath's trim to
        // the box then cuts it off at the glyph's edge.
        polyline(p, {{f.x(0.55), f.y(0.66)}, {f.r + f.w() * 0.2, f.b + f.w() * 0.2}});
        return p;
    case 'R': {
        const qreal middle = f.y(0.52);
        const qreal rx = f.w() * 0.5;
        polyline(p, {{f.l, f.b}, {f.l, f.t}, {f.r - rx, f.t}});
        // The bowl is a half-ellipse running from the top down to `middle`. The line back to the
        // stem closes it, and the leg starts from `middle` at 0.42 of the width.
        p.arcTo(QRectF(f.r - 2 * rx, f.t, 2 * rx, middle - f.t), 90, -180);
        p.lineTo(f.l, middle);
        polyline(p, {{f.x(0.42), middle}, {f.r, f.b}});
        return p;
    }
    default:
        return p;
    }
}

QPainterPath glyphPath(QChar c, const Lettering& style)
{
    const qreal width = glyphWidth(c, style);
    const qreal half = style.stroke / 2;
    // With stroke 2, the frame is inset by 1 on every side. A centre line on the frame's edge
    // therefore strokes out to exactly the glyph's box.
    const Frame frame{half, half, width - half, style.height - half};

    QPainterPathStroker stroker;
    stroker.setWidth(style.stroke);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(4);
    // Square caps and sharp joins overshoot at the ends and points; the glyph's box trims them
    // flat, which is what gives the letters their block look.
    QPainterPath box;
    box.addRect(0, 0, width, style.height);
    // simplified merges the overlapping pieces of the stroke, such as crossing bars, into one
    // outline before the trim to the box.
    return stroker.createStroke(skeleton(c, frame)).simplified().intersected(box);
}

} // namespace

qreal glyphWidth(QChar c, const Lettering& style)
{
    // For example, '1' at height 10 with no narrowing gives 0.42 × 10 = 4.2, which rounds to 4.
    return std::round(widthShare(c) * style.height * style.narrowing);
}

qreal textWidth(QStringView text, const Lettering& style)
{
    qreal width = 0;
    for (const QChar c : text)
        width += glyphWidth(c, style);
    // There are n - 1 gaps and none for empty text. For example, "10" at height 10 is 4 + 6 + 1 =
    // 11.
    return width + style.gap * static_cast<qreal>(std::max<qsizetype>(text.size() - 1, 0));
}

QPainterPath textPath(QStringView text, const Lettering& style)
{
    QPainterPath path;
    qreal x = 0;
    for (const QChar c : text) {
        path.addPath(glyphPath(c, style).translated(x, 0));
        // The advance after the last glyph is never used, so the path's width matches textWidth.
        x += glyphWidth(c, style) + style.gap;
    }
    return path;
}

} // namespace vantor::cardgen
