#include "fonts.h"
#include "frmvantor.h"
#include "layout.h"
#include "pictures.h"

#include <QApplication>
#include <QLoggingCategory>

#ifdef Q_OS_WASM
#include "fit_to_page.h"
#endif

namespace {

// In a browser the page is the window's frame: the table fills the place the page gives it, with
// no title bar of Qt's own and so nothing that closes it (a page is left, not closed). A desktop
// window manager frames it as any other window.
void showOnPlatform(vantor::frmvantor& window)
{
    if (QGuiApplication::platformName() == QLatin1String("wasm")) {
        // Qt's accessibility in a browser warns, as it describes the table, that the application
        // has no window, which an application never has.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.accessibility.warning=false"));
#ifdef Q_OS_WASM
        fitToPage(window);
#endif
        window.showFullScreen();
    } else {
        window.show();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(vantor::toQString(vantor::kWindowTitle));
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOR_APP_ID));
    QApplication::setWindowIcon(vantor::pictures::icon());
    vantor::useBuiltInTextFace();
    vantor::frmvantor window;
    showOnPlatform(window);
    return QApplication::exec();
}
