// The yardstick for the game's start-up figures: the same application set-up as the game's main,
// a window of the same size and the same 2 ms precise timer, with nothing drawn and nothing done
// on each tick. Whatever the game costs beyond this program is the game's own.

#include "controls.h"
#include "layout.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bare window"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(vantor::toPixels(vantor::kClientArea).size());
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &window, [] {});
    tick.start(vantor::intervalMs(vantor::Timer::Timer1));
    window.show();
    return QApplication::exec();
}
