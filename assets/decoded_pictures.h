#pragma once

#include <cstdint>

// The 1x faces (cards 0 to 51) and then the 1x add card, decoded when the program was built:
// each 60 x 92 pixels of 0xffRRGGBB, row by row.

namespace vantor::pictures {

inline constexpr int kDecodedWidth = 60;
inline constexpr int kDecodedHeight = 92;
inline constexpr int kDecodedPixels = kDecodedWidth * kDecodedHeight;
inline constexpr int kDecodedPictureCount = 53;
inline constexpr int kDecodedAddCard = 52;

extern const std::uint32_t kDecodedPictures[kDecodedPictureCount * kDecodedPixels];

} // namespace vantor::pictures
