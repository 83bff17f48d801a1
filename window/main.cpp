#include "frmvantor.h"
#include "layout.h"
#include "pictures.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(vantor::toQString(vantor::kWindowTitle));
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOR_APP_ID));
    QApplication::setWindowIcon(vantor::pictures::icon());
    vantor::frmvantor window;
    window.show();
    return QApplication::exec();
}
