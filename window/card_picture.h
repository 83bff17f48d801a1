#pragma once

#include "card_art.h"

#include <QWidget>

// A picture box without a border: it paints its picture into its whole rectangle, at the density
// of whatever it is painted on, the same whether it is enabled or not (a disabled QLabel would
// grey it), and reports a click while it is shown and enabled: a left press and release inside
// it, or an assistive technology's press.

namespace vantor {

class CardPicture : public QWidget {
    Q_OBJECT
public:
    CardPicture(const CardArt& art, QWidget* parent);

    // A face (0..51) or kAddCardPicture.
    void setPicture(int picture);
    int picture() const { return m_picture; }

    // Reports a click if the box takes one now, as a mouse click does.
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const CardArt& m_art;
    int m_picture = -1;
    bool m_pressed = false;
};

} // namespace vantor
