#pragma once

#include "cards.h"

// Where a slot stands, in twips from the top-left corner of the window's client area
// (15 twips to a pixel at 96 dpi). The add card uses the same places when it stands on a slot.

namespace vantor {

inline constexpr int kTwipsPerPixel = 15;

inline constexpr int kSlotWidth = 900;
inline constexpr int kSlotHeight = 1380;
inline constexpr int kFirstSlotLeft = 240;
inline constexpr int kFirstSlotTop = 1680;
inline constexpr int kColumnPitch = 1080;
inline constexpr int kRowPitch = 2040;

constexpr int slotLeft(int slot) { return kFirstSlotLeft + kColumnPitch * (slot % kColumns); }
constexpr int slotTop(int slot) { return kFirstSlotTop + kRowPitch * (slot / kColumns); }

} // namespace vantor
