#pragma once

#include "slot_grid.h"

#include <QString>

// Where the game's pictures live: the 52 faces and the add card, each at 1x (60 x 92 px, the
// size of a slot) and at 2x for high-density screens, and the window icon. These names are the
// only place the files are spelled: the generator (vantor-cardgen) writes the files and the
// resource list from them, and the window loads them through them.

namespace vantor::pictures {

inline constexpr int kWidth = kSlotWidth / kTwipsPerPixel; // logical pixels, as a slot
inline constexpr int kHeight = kSlotHeight / kTwipsPerPixel;
inline constexpr int kScales[] = {1, 2};
inline constexpr int kIconSizes[] = {32, 16};

// File names inside the assets folder: "faces/card07.jpg", "faces/card07@2x.jpg", "addcard.jpg".
QString faceFile(int card, int scale);
QString addCardFile(int scale);
QString iconFile();

// The resource path of one of those files: ":/vantor/" followed by the file name.
QString resourcePath(const QString& file);

} // namespace vantor::pictures
