#include "card_picture.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

namespace vantor {

CardPicture::CardPicture(const CardArt& art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
{
    // The picture covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void CardPicture::setPicture(int picture)
{
    if (picture == m_picture)
        return;
    m_picture = picture;
    update();
}

void CardPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // The density of what is painted on now: the window's backing store on its present screen, or
    // an image the widget is rendered into. The widget's own ratio would only tell its screen's.
    const QPixmap art = m_art.at(m_picture, painter.paintEngine()->paintDevice()->devicePixelRatioF());
    // A missing picture shows as a plain white card rather than leaving a hole in the table.
    if (art.isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // Only the 2x art on a device between 1x and 2x is scaled, and then only down.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), art);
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
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

void CardPicture::click()
{
    if (isVisible() && isEnabled())
        emit clicked();
}

} // namespace vantor
