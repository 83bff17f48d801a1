# The toolchain of the web preset: Debian's emscripten, through the Qt for WebAssembly that
# scripts/build-qt-web.sh built and keeps, whose own toolchain file carries on with emscripten's.
include(${CMAKE_CURRENT_LIST_DIR}/VantorCache.cmake)
set(VANTOR_QT_WEB ${vantor_cache}/qt-web CACHE PATH "Qt for WebAssembly built by scripts/build-qt-web.sh")
if(NOT EXISTS ${VANTOR_QT_WEB}/lib/cmake/Qt6/qt.toolchain.cmake)
  message(FATAL_ERROR "No Qt for WebAssembly in ${VANTOR_QT_WEB}: run scripts/build-qt-web.sh first "
                      "(once; it keeps what it builds), or set VANTOR_QT_WEB.")
endif()
# Qt checks the emscripten it is used with against the one it was built with, through the emsdk
# folder that scripts/build-qt-web.sh made to stand for Debian's emscripten.
set(ENV{EMSDK} ${vantor_cache}/emsdk-debian)
if(NOT EXISTS $ENV{EMSDK}/.emscripten)
  message(FATAL_ERROR "No $ENV{EMSDK}/.emscripten: run scripts/build-qt-web.sh, which makes it.")
endif()
set(QT_CHAINLOAD_TOOLCHAIN_FILE /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# That Qt was built with Debian's own Qt tools of the same version, and runs them here.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
include(${VANTOR_QT_WEB}/lib/cmake/Qt6/qt.toolchain.cmake)
