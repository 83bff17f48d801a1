#include "pictures.h"

#include <QtGlobal>

// The resources of a static library are registered by hand before their first use.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace vantor::pictures {

namespace {

QPixmap load(const QString& oneX, const QString& twoX, qreal devicePixelRatio)
{
    registerPictures();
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
    registerPictures();
    return QIcon(resourcePath(iconFile()));
}

} // namespace vantor::pictures
