#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// ctest (and any runner that lists tests by starting the binary) gives no display, so whatever
// shows the window picks Qt's offscreen platform itself, with a screen large enough for the whole
// window, and a private runtime folder, without which every Qt process warns. Call it before the
// application is made; the scratch folder holds the screen's description and must outlive it.
inline void chooseOffscreenPlatform(const QTemporaryDir& scratch)
{
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && scratch.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString config = scratch.filePath(QStringLiteral("offscreen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"synthesizedWindows": true, "windowFrameMargins": false,
                "screens": [{"name": "Table", "x": 0, "y": 0, "width": 1280, "height": 1024,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            file.close();
        }
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
}

// Runs a QtTest object on the offscreen platform: for the tests that show the window.
template <typename Test> int runOffscreen(int argc, char* argv[])
{
    QTemporaryDir scratch;
    chooseOffscreenPlatform(scratch);
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
