// vantor-cardgen: draws the game's pictures and writes them, with the resource list that builds
// them into the program, into the assets folder given as its one argument.

#include "picture_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: vantor-cardgen ASSETS-FOLDER\n");
        return 2;
    }
    const QDir root(args[1]);
    int failures = 0;
    for (const auto& [name, bytes] : vantor::cardart::pictureFiles()) {
        const QString path = root.filePath(name);
        QFile file(path);
        if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "vantor-cardgen: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
