#!/usr/bin/env bash
# Builds the Qt that the Windows game links against, once, and keeps it.
#
# From Debian's qt6-base source (see scripts/qt-from-debian.sh), cross-built by MinGW-w64. Only
# what the game uses is built: Core, Gui and Widgets, the Windows platform plugin and style, and
# the JPEG reader for the 2x art.
#
# Prints the installed prefix on its last line; also points the stable link
# "$VANTOR_CACHE/qt-windows" at it, which the windows preset reads.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
toolchain=$repo/cmake/mingw-w64.cmake
name=build-qt-windows
source scripts/qt-from-debian.sh

for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres \
            cmake ninja perl dpkg-source; do
  command -v "$tool" >/dev/null || fail "missing $tool: run scripts/install-deps.sh (it installs MinGW-w64, CMake, Ninja and dpkg-dev)"
done
qt_host_version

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
digest=$( { printf '%s\n' "$version" "${configure[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
qt_build "$cache/qt-$upstream-mingw-w64-$digest" qt-windows "Qt for Windows" \
  "${configure[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain"
