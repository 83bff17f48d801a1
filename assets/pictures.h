#pragma once

#include "picture_names.h"

#include <QIcon>
#include <QPixmap>

// The pictures as the window shows them, from the resources built into the program.

namespace vantor::pictures {

// The picture for a screen of the given device pixel ratio: the 2x art above 1, with its device
// pixel ratio set, so that it always measures 60 x 92 logical pixels.
QPixmap face(int card, qreal devicePixelRatio);
QPixmap addCard(qreal devicePixelRatio);

// The window icon, 32 x 32 and 16 x 16 px in 16 colours.
QIcon icon();

} // namespace vantor::pictures
