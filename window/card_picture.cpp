#include "card_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace vantor {

CardPicture::CardPicture(QWidget* parent)
    : QWidget(parent)
{
    // The picture covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void CardPicture::setPixmap(const QPixmap& pixmap)
{
    if (pixmap.cacheKey() == m_pixmap.cacheKey())
        return;
    m_pixmap = pixmap;
    update();
}

void CardPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (m_pixmap.isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // Only a 2x picture on a screen between 1x and 2x is scaled, and then only down.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_pixmap);
}

void CardPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void CardPicture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && isVisible()
        && isEnabled())
        emit clicked();
}

} // namespace vantor
