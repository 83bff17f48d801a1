// The yardstick for the game's start-up figures: the same application set-up as the game's main
// and a window of the same size, with nothing drawn and no timer. Whatever the game costs beyond
// this program is the game's own.

#include "layout.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bare window"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(vantor::toPixels(vantor::kClientArea).size());
    window.show();
    return QApplication::exec();
}
