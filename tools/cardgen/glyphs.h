#pragma once

#include <QPainterPath>
#include <QStringView>

// A small alphabet of bold block capitals and digits, enough for the card values and the add
// card's words (A C D E H J K Q R and 0-9). Each glyph is a centre line stroked with a square
// pen, so the letters need no font and come out the same on every machine.

namespace vantor::cardgen {

struct Lettering {
    qreal height = 10; // cap height
    qreal stroke = 2;  // width of every stem and bar
    qreal gap = 1;     // between neighbouring glyphs
    qreal narrowing = 1; // below 1 squeezes the glyphs' widths, for two-digit values
};

// Width of one glyph, rounded to a whole unit so that stems fall on pixel edges.
qreal glyphWidth(QChar c, const Lettering& style);
qreal textWidth(QStringView text, const Lettering& style);

// The filled outline of `text`, its top-left corner at the origin.
QPainterPath textPath(QStringView text, const Lettering& style);

} // namespace vantor::cardgen
