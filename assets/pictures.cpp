#include "pictures.h"

namespace vantor::pictures {

namespace {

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
    QIcon icon(resourcePath(icoFile()));
    for (const int size : kIconThemeSizes) {
        if (size > kIcoSizes[0])
            icon.addFile(resourcePath(iconThemeFile(size)), QSize(size, size));
    }
    return icon;
}

} // namespace vantor::pictures
