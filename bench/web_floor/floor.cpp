// The floor of the browser figures: the least a Qt Widgets program shows in the game's page, a
// black window with one line of text in the game's own face. Whatever the game costs beyond this
// program is the game's own.

#include "fonts.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel line(QStringLiteral("Vantor Solitaire II"));
    line.setFont(vantor::fontFor(vantor::FontRole::Counter));
    line.setAlignment(Qt::AlignCenter);
    line.setAutoFillBackground(true);
    QPalette colours = line.palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    line.setPalette(colours);
    vantor::settleHeavyFamilyWhenShown(line);
    line.showFullScreen();
    return QApplication::exec();
}
