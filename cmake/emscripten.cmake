# The toolchain of the web preset: Debian's emscripten, through the Qt for WebAssembly that
# scripts/build-qt-web.sh built and keeps, whose own toolchain file carries on with emscripten's.
include(${CMAKE_CURRENT_LIST_DIR}/VantorCache.cmake)
set(VANTOR_QT_WEB ${vantor_cache}/qt-web CACHE PATH "Qt for WebAssembly built by scripts/build-qt-web.sh")
if(NOT EXISTS ${VANTOR_QT_WEB}/lib/cmake/Qt6/qt.toolchain.cmake)
  message(FATAL_ERROR "No Qt for WebAssembly in ${VANTOR_QT_WEB}: run scripts/build-qt-web.sh first "
                      "(once; it keeps what it builds), or set VANTOR_QT_WEB.")
endif()
# That Qt was built with Debian's own Qt tools of the same version, and runs them here.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
include(${VANTOR_QT_WEB}/lib/cmake/Qt6/qt.toolchain.cmake)
