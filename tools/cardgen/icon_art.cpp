#include "icon_art.h"

#include "suit_signs.h"

#include <QPainter>

namespace vantor::cardgen {

namespace {

QImage drawDiamondWithShadow(int size, bool smooth, const QColor& diamond, const QColor& shadow)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, smooth);

    // The shadow is the same sign moved down and right by a sixteenth of the icon.
    const qreal offset = size / 16.0;
    const qreal side = size - offset;
    const QPainterPath sign = suitSign(Suit::Diamonds, QRectF(0, 0, side, side));
    painter.fillPath(sign.translated(offset, offset), shadow);
    painter.fillPath(sign, diamond);
    return image;
}

} // namespace

QImage drawIcon(int size)
{
    return drawDiamondWithShadow(size, true, QColor(208, 0, 16), QColor(128, 128, 128));
}

QImage drawPaletteIcon(int size)
{
    return drawDiamondWithShadow(size, false, QColor::fromRgb(kIconPalette[9]), QColor::fromRgb(kIconPalette[8]));
}

} // namespace vantor::cardgen
