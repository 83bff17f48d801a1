#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// Included once by a test's source, ahead of QTEST_MAIN: the environment is set before the
// application is built. ctest gives no display, so the tests draw on Qt's offscreen platform; Qt
// warns without a runtime folder.
namespace offscreen {

inline const QTemporaryDir runtime;
[[maybe_unused]] inline const bool environmentSet = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    return true;
}();

} // namespace offscreen
