# Sourced by scripts/build-qt.sh: the recipe of Qt for the windows preset.
#
# Cross-built by MinGW-w64 with the compilers of cmake/windows-compilers.cmake. Only what the game
# uses is built: Core, Gui and Widgets, the Windows platform plugin and style, and the JPEG reader
# for the 2x art.

compilers=$repo/cmake/windows-compilers.cmake
qt_tools=(x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres)
what="Qt for Windows"

qt_recipe() {
  configure=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    "${qt_host_tools[@]}"
    "${qt_unused_modules[@]}"
    -DFEATURE_vulkan=OFF
    -DFEATURE_accessibility=ON
    # Without direct2d the platform plugin fails to link (its DirectWrite font database needs it);
    # the 1.1 paint engine is not wanted.
    -DFEATURE_direct2d=ON
    -DFEATURE_direct2d1_1=OFF
    # Debian's source drops the Wintab headers that tablet events need.
    -DFEATURE_tabletevent=OFF
    "${qt_bundled_libraries[@]}"
  )
  digest=$( { printf '%s\n' "$version" "${configure[@]}"; cat "$compilers"; } | sha256sum | cut -c1-12)
  configure+=(-DCMAKE_TOOLCHAIN_FILE="$compilers")
}

qt_environment() { :; }

# The preset's toolchain loads a copy of the compilers' toolchain kept with the Qt built by it, so
# that it does not depend on the clone that built it.
qt_toolchain() {
  cmp -s "$compilers" "$1/compilers.cmake" || { cp "$compilers" "$1/compilers.cmake.new" && mv "$1/compilers.cmake.new" "$1/compilers.cmake"; }
  qt_write_toolchain "$1" 'set(QT_CHAINLOAD_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/compilers.cmake)'
}
