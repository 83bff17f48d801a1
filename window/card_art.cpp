#include "card_art.h"

#include "pictures.h"

namespace vantor {

QPixmap CardArt::at(int picture, qreal devicePixelRatio) const
{
    if (picture < 0 || picture > kAddCardPicture)
        return {};
    const bool dense = devicePixelRatio > 1.0;
    QPixmap& art = (dense ? m_twoX : m_oneX).at(static_cast<std::size_t>(picture));
    if (art.isNull()) {
        const qreal scale = dense ? 2.0 : 1.0;
        art = picture == kAddCardPicture ? pictures::addCard(scale) : pictures::face(picture, scale);
    }
    return art;
}

} // namespace vantor
