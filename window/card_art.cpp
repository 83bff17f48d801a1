/*
 * Builds each card picture on its first request at 1x or 2x, and keeps it for later calls.
 */
#include "card_art.h"

#include "pictures.h"

namespace vantor {

QPixmap CardArt::at(int picture, qreal devicePixelRatio) const
{
    if (picture < 0 || picture > kAddCardPicture)
        return {};
    // Any ratio above 1.0 picks the 2x art, so 1.25 gets 2x art scaled down, while exactly 1.0
    // gets 1x.
    const int scale = devicePixelRatio > 1.0 ? 2 : 1;
    QPixmap& art = m_art.at(static_cast<std::size_t>(scale - 1)).at(static_cast<std::size_t>(picture));
    if (art.isNull())
        art = picture == kAddCardPicture ? pictures::addCard(scale) : pictures::face(picture, scale);
    return art;
}

} // namespace vantor
