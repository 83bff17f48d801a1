#pragma once

#include <QPixmap>
#include <QWidget>

// A picture box without a border: it paints its picture into its whole rectangle, the same
// whether it is enabled or not (a disabled QLabel would grey it), and reports a click (a left
// press and release inside it) while it is shown and enabled.

namespace vantor {

class CardPicture : public QWidget {
    Q_OBJECT
public:
    explicit CardPicture(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    const QPixmap& pixmap() const { return m_pixmap; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_pixmap;
    bool m_pressed = false;
};

} // namespace vantor
