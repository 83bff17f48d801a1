#include "pictures.h"

#include "decoded_pictures.h"

#include <QImageReader>

#include <cstddef>

namespace vantor::pictures {

namespace {

constexpr int kLargestWindowIcon = 48;

// Asked for a PNG, Qt first offers the file to every image plugin in case one reads PNGs too,
// loading them all (SVG and its library among them). The built-in reader is all it needs.
QImage readPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// At 1x the pixmap is the program's own read-only pixels, neither decoded nor copied: the raster
// pixmap keeps an image that is already in its format as it is.
QPixmap load(int decoded, const QString& twoX, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0) {
        const auto* pixels = reinterpret_cast<const uchar*>(kDecodedPictures + std::ptrdiff_t{decoded} * kDecodedPixels);
        return QPixmap::fromImage(QImage(pixels, kDecodedWidth, kDecodedHeight, kDecodedWidth * 4, QImage::Format_RGB32));
    }
    QPixmap pixmap(resourcePath(twoX));
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

} // namespace

QPixmap face(int card, qreal devicePixelRatio)
{
    if (card < 0 || card >= kDecodedAddCard)
        return {};
    return load(card, faceFile(card, 2), devicePixelRatio);
}

QPixmap addCard(qreal devicePixelRatio)
{
    return load(kDecodedAddCard, addCardFile(2), devicePixelRatio);
}

QIcon icon()
{
    // Every size is decoded as it is added, so the icon is built once and shared. A window
    // frame or task bar shows it at 48 px at most; larger views take the installed theme's.
    static const QIcon built = [] {
        QIcon icon(resourcePath(icoFile()));
        for (const int size : kIconThemeSizes) {
            if (size > kIcoSizes[0] && size <= kLargestWindowIcon)
                icon.addPixmap(QPixmap::fromImage(readPng(resourcePath(iconThemeFile(size)))));
        }
        return icon;
    }();
    return built;
}

} // namespace vantor::pictures
