#include "pictures.h"

#include "decoded_pictures.h"

namespace vantor::pictures {

namespace {

// At 1x the pixmap is the program's own read-only pixels, neither decoded nor copied: told not to
// convert, the raster pixmap keeps the three-byte image as it is, and draws it as it would 0xffRRGGBB.
QPixmap load(int decoded, const QString& scaled, int scale)
{
    if (scale == 1) {
        return QPixmap::fromImage(QImage(kDecodedPictures[decoded], kDecodedWidth, kDecodedHeight, kDecodedBytesPerLine,
                                         QImage::Format_RGB888),
                                  Qt::NoFormatConversion);
    }
    QPixmap pixmap(resourcePath(scaled));
    pixmap.setDevicePixelRatio(kResourceScale);
    return pixmap;
}

} // namespace

QPixmap face(int card, int scale)
{
    if (card < 0 || card >= kDecodedAddCard)
        return {};
    return load(card, faceFile(card, kResourceScale), scale);
}

QPixmap addCard(int scale)
{
    return load(kDecodedAddCard, addCardFile(kResourceScale), scale);
}

QIcon icon()
{
    // Built on first use and shared by every window that sets it. Its pixmaps keep the program's
    // pixels, with the straight alpha the window system is handed, so nothing is decoded or
    // converted. A window frame or task bar shows it at 48 px at most; larger views take the
    // installed theme's.
    static const QIcon built = [] {
        QIcon icon;
        const std::uint32_t* pixels = kDecodedIcons;
        for (const int size : kDecodedIconSizes) {
            const QImage image(reinterpret_cast<const uchar*>(pixels), size, size, size * 4, QImage::Format_ARGB32);
            icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
            pixels += size * size;
        }
        return icon;
    }();
    return built;
}

} // namespace vantor::pictures
