#include "pictures.h"

#include <QImageReader>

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

QPixmap load(const QString& oneX, const QString& twoX, qreal devicePixelRatio)
{
    const bool dense = devicePixelRatio > 1.0;
    QPixmap pixmap(resourcePath(dense ? twoX : oneX));
    if (dense)
        pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

} // namespace

QPixmap face(int card, qreal devicePixelRatio)
{
    return load(faceFile(card, 1), faceFile(card, 2), devicePixelRatio);
}

QPixmap addCard(qreal devicePixelRatio)
{
    return load(addCardFile(1), addCardFile(2), devicePixelRatio);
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
