#pragma once

#include <QImage>

// The whole deck on one black sheet, laid out as the table lays out the deck before a game, with
// the add card and the icon in a row below: for looking the art over, not for the game.

namespace vantor::cardgen {

QImage drawContactSheet(int scale);

} // namespace vantor::cardgen
