#include "fit_to_page.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <qpa/qplatformscreen.h>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>

namespace vantor {

void fitToPage(QWidget& window)
{
    QScreen* const screen = QGuiApplication::primaryScreen();
    const QSize table = window.minimumSize();
    const auto fit = [&window, screen, table] {
        // The page's place for the table, in the page's own pixels, whatever Qt's unit.
        const QSize place = screen->handle()->geometry().size();
        const qreal factor = std::clamp(qreal(place.width()) / table.width(), 0.1, 1.0);
        if (!qFuzzyCompare(factor, QHighDpiScaling::factor(screen)))
            QHighDpiScaling::setScreenFactor(screen, factor);
        // The window's size in Qt's units follows the unit only when it is set again.
        window.setGeometry(screen->geometry());
    };
    QObject::connect(screen, &QScreen::geometryChanged, &window, fit);
    fit();
}

} // namespace vantor
