#include "frmvantor.h"
#include "layout.h"
#include "pictures.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(vantor::kWindowTitle));
    QApplication::setWindowIcon(vantor::pictures::icon());
    vantor::frmvantor window;
    window.show();
    return QApplication::exec();
}
