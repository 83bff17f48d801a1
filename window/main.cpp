#include "font_warm_up.h"
#include "frmvantor.h"
#include "layout.h"
#include "pictures.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Read while the program connects to the display and builds its window; the first text is
    // drawn once the event loop runs, by when the reading is done.
    std::jthread fonts = vantor::warmUpFonts();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(vantor::kWindowTitle));
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOR_APP_ID));
    QApplication::setWindowIcon(vantor::pictures::icon());
    vantor::frmvantor window;
    window.show();
    if (fonts.joinable())
        fonts.join();
    return QApplication::exec();
}
