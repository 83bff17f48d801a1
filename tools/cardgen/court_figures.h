#pragma once

#include "suit_signs.h"

#include <QPainter>

// The framed court figures of the jack (11), queen (12) and king (13): a figure cut at the waist
// and mirrored, as on printed decks, told apart by headgear and dress.

namespace vantor::cardgen {

void drawCourtFigure(QPainter& painter, int number, Suit suit);

} // namespace vantor::cardgen
