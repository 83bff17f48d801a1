#pragma once

#include <QColor>
#include <QImage>

#include <array>

// The game's pictures, drawn from vector shapes alone: no font and no outside art, so the same
// generator draws the same pixels on every machine. A card is drawn at a whole scale of its size
// in logical pixels: 1 for ordinary screens, 2 for the "@2x" pictures of high-density screens.

namespace vantor::cardart {

// The classic 16-colour palette of the icon: every opaque icon pixel is one of these.
inline constexpr std::array<QRgb, 16> kIconPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};
inline constexpr QRgb kIconRed = 0xFFFF0000;
inline constexpr QRgb kIconShadow = 0xFF808080;

// Colours a face is painted in, named here for checks of the art: the two suit colours, and the
// gold and skin that every court figure shows.
inline constexpr QRgb kRedSuit = 0xFFD01020;
inline constexpr QRgb kBlackSuit = 0xFF000000;
inline constexpr QRgb kGold = 0xFFE8B224;
inline constexpr QRgb kSkin = 0xFFFCDAB2;

// The face of card index 0..51 on a black ground: a white card with rounded corners, its value
// and suit in two opposite corners, pips, one large sign or a court figure in the middle.
QImage drawFace(int card, int scale);

// The add card: a black card with a thin white rounded outline and "ADD", "CARD", "HERE" in
// white block capitals on three centred lines in its upper half.
QImage drawAddCard(int scale);

// The icon at size 16 or 32: a red diamond with a grey shadow along its lower-right edges on a
// transparent ground. Every pixel is fully transparent or one colour of kIconPalette.
QImage drawIcon(int size);

} // namespace vantor::cardart
