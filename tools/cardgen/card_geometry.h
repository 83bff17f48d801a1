#pragma once

#include "slot_grid.h"

#include <QPainter>
#include <QRectF>

// The card's size and the places on it that more than one drawing shares. Lengths are in
// pixels of the 1x picture; a larger picture is the same drawing under a scaled painter.

namespace vantor::cardgen {

inline constexpr int kCardWidth = kSlotWidth / kTwipsPerPixel;
inline constexpr int kCardHeight = kSlotHeight / kTwipsPerPixel;
inline constexpr qreal kCornerRadius = 4;

inline QRectF cardRect()
{
    return QRectF(0, 0, kCardWidth, kCardHeight);
}

// A picture of the card's size at `scale`, black (the table) everywhere, and a painter on it
// that draws in 1x pixels with smooth edges.
QImage blankCard(int scale);
void prepare(QPainter& painter, int scale);

// Turns the painter half a turn about the card's centre, for the upside-down half of a face.
void turnAboutCentre(QPainter& painter);

} // namespace vantor::cardgen
