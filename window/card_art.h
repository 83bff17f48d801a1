#pragma once

#include "cards.h"

#include <QPixmap>

#include <array>

// The pictures the slots and the add card show, each chosen when it is drawn from the density of
// the device it is drawn on: the 1x art where a logical pixel is one device pixel, the 2x art
// anywhere denser (scaled down where the device is less than twice as dense, never the 1x art
// enlarged). A window that moves to a screen of another density is drawn right at once. Each
// picture is built the first time it is asked for at its scale, and kept.

namespace vantor {

// The picture of the add card, after the 52 faces.
inline constexpr int kAddCardPicture = kCards;

class CardArt {
public:
    // The art of a face (0..51) or of the add card, at 60 x 92 logical pixels; a null pixmap for
    // any other number, or where the picture could not be read.
    QPixmap at(int picture, qreal devicePixelRatio) const;

private:
    // By scale, 1x and 2x, then by picture.
    mutable std::array<std::array<QPixmap, kCards + 1>, 2> m_art;
};

} // namespace vantor
