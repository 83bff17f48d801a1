#pragma once

#include <QByteArray>
#include <QImage>

// JPEG encoding with full-resolution colour. Qt's writer always halves the colour resolution
// (4:2:0), which smears the red of the hearts and diamonds into dark fringes around the small
// corner values; at 4:4:4 their edges stay as sharp as the black ones.

namespace vantor::cardgen {

QByteArray encodeJpeg(const QImage& image, int quality);

} // namespace vantor::cardgen
