/*
 * Holds the steps every card picture shares: a black image sized by scale, a painter set to
 * antialias in logical pixels, and a half turn of the card.
 */
#include "card_geometry.h"

namespace vantor::cardgen {

QImage blankCard(int scale)
{
    QImage image(kCardWidth * scale, kCardHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

void prepare(QPainter& painter, int scale)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
}

void turnAboutCentre(QPainter& painter)
{
    // Moving to the far corner and then rotating maps (x, y) to (kCardWidth − x, kCardHeight − y)
    // for every later drawing.
    painter.translate(kCardWidth, kCardHeight);
    painter.rotate(180);
}

} // namespace vantor::cardgen
