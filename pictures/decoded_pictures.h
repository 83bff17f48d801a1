#pragma once

#include "picture_names.h"

#include <cstdint>

// The pictures every start shows, decoded when the program was built (by vantor-decode-pictures)
// and kept in the program's read-only data, in formats the raster pixmap shows as they are.

namespace vantor::pictures {

// The 1x faces (cards 0 to 51) and then the 1x add card, each 60 x 92 pixels of three bytes, red,
// green and blue, row by row with no padding: QImage::Format_RGB888, a quarter smaller than
// 0xffRRGGBB. Each picture is written as a string literal of its own, whose closing zero is the
// extra byte: a literal of all of them would pass the 65536 bytes that every compiler must take.
inline constexpr int kDecodedWidth = 60;
inline constexpr int kDecodedHeight = 92;
inline constexpr int kDecodedBytesPerLine = kDecodedWidth * 3;
inline constexpr int kDecodedBytesPerPicture = kDecodedBytesPerLine * kDecodedHeight;
inline constexpr int kDecodedPictureCount = 53;
inline constexpr int kDecodedAddCard = 52;

extern const unsigned char kDecodedPictures[kDecodedPictureCount][kDecodedBytesPerPicture + 1];

// The window icon: the images of the .ico in the order it holds them, then the icon theme's
// 48 x 48 for desktops that show window icons big. One after another, each size x size pixels of
// 0xAARRGGBB with straight alpha (QImage::Format_ARGB32), which is what the window system is
// handed, so showing it converts nothing.
inline constexpr int kDecodedIconSizes[] = {kIcoSizes[0], kIcoSizes[1], 48};
inline constexpr int kDecodedIconPixels = [] {
    int pixels = 0;
    for (const int size : kDecodedIconSizes)
        pixels += size * size;
    return pixels;
}();

extern const std::uint32_t kDecodedIcons[kDecodedIconPixels];

} // namespace vantor::pictures
