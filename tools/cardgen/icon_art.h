#pragma once

#include <QImage>
#include <QRgb>

#include <array>

// The game's icon: a red diamond suit sign with a grey shadow along its lower-right edges, on a
// transparent ground.

namespace vantor::cardgen {

// The sixteen colours of the classic icon palette, in their customary order.
inline constexpr std::array<QRgb, 16> kIconPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// The icon `size` pixels square with smooth edges, for the desktop's icon theme.
QImage drawIcon(int size);

// The same with hard edges, every pixel either fully transparent or a colour of kIconPalette:
// the 16-colour images of the .ico file.
QImage drawPaletteIcon(int size);

} // namespace vantor::cardgen
