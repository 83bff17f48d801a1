#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>

#include <array>
#include <optional>
#include <span>

// The Windows icon container, written by hand because Qt's own writer stores one 32-bit image
// per file, and the game's icon is two images in 16 colours. The container is the documented
// one: an ICONDIR header, one ICONDIRENTRY per image, then for each image a BITMAPINFOHEADER,
// the 16-colour palette, the 4-bit colour bitmap and the 1-bit transparency (AND) mask.

namespace vantor::cardgen {

// Every pixel of every image must be fully transparent (alpha 0) or opaque in one of the
// palette's colours; otherwise, or for an image wider or taller than 256, there is no file.
std::optional<QByteArray> encodeIco(std::span<const QImage> images, const std::array<QRgb, 16>& palette);

} // namespace vantor::cardgen
