#pragma once

#include "picture_names.h"

#include <QIcon>
#include <QPixmap>

// The pictures as the game shows them, from what is built into the program: the 2x art as
// resources, the 1x art and the window icon as decoded pixels.

namespace vantor::pictures {

// The picture at one of kScales: the 1x art, or the 2x art with its device pixel ratio set, so
// that either measures 60 x 92 logical pixels.
QPixmap face(int card, int scale);
QPixmap addCard(int scale);

// The window icon: the 16-colour 32 x 32 and 16 x 16 images, and the theme's 48 x 48 for
// desktops that show window icons big. Built on first use and shared after that.
QIcon icon();

} // namespace vantor::pictures
