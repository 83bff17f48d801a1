#!/usr/bin/env bash
# Builds the Qt that the Windows game links against, once, and keeps it.
#
# The source is Debian's own qt6-base, at the version of the host's Qt tools (which the cross
# build runs as its moc, rcc and uic), so Debian's patches and security fixes come with it. Only
# what the game uses is built: Core, Gui and Widgets, the Windows platform plugin and style, and
# the JPEG reader for the 2x art. The result goes to a folder of the cache whose name carries the
# Qt version and a digest of the configure line and toolchain, so a changed recipe builds anew
# beside the old one. It is built into a temporary folder and renamed only once installed, so an
# interrupted build is never taken for a finished one.
#
# Prints the installed prefix on its last line; also points the stable link
# "$VANTOR_CACHE/qt-windows" at it, which the windows preset reads.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
toolchain=$repo/cmake/mingw-w64.cmake

fail() { echo "build-qt-windows: $*" >&2; exit 1; }

cache=${VANTOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantor}

for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres \
            cmake ninja perl dpkg-source; do
  command -v "$tool" >/dev/null || fail "missing $tool: run scripts/install-deps.sh (it installs MinGW-w64, CMake, Ninja and dpkg-dev)"
done
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null) ||
  fail "missing the host's Qt tools (qt6-base-dev-tools): run scripts/install-deps.sh"
[ -n "$version" ] || fail "missing the host's Qt tools (qt6-base-dev-tools): run scripts/install-deps.sh"
upstream=${version%%+*}
upstream=${upstream%%-*}

configure=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  # Debian's host tools are the same version; the cross build runs them.
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  # The modules the game does not use.
  -DFEATURE_concurrent=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_testlib=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_accessibility=ON
  # Without direct2d the platform plugin fails to link (its DirectWrite font database needs it);
  # the 1.1 paint engine is not wanted.
  -DFEATURE_direct2d=ON
  -DFEATURE_direct2d1_1=OFF
  # Debian's source drops the Wintab headers that tablet events need.
  -DFEATURE_tabletevent=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_jpeg=ON
  -DFEATURE_gif=OFF
)
digest=$( { printf '%s\n' "$version" "${configure[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
prefix=$cache/qt-$upstream-mingw-w64-$digest

link() {
  ln -sfn "$(basename "$prefix")" "$cache/qt-windows"
  echo "$prefix"
}

if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  link
  exit 0
fi

# The source and the build lie here until the install is complete; a run that was stopped or
# failed leaves them, and the next run carries on from where that one stopped.
work=$cache/.building-$(basename "$prefix")
mkdir -p "$work"

# apt-get source needs a source entry; mirror every binary entry apt already has.
if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
  [ "$(id -u)" -eq 0 ] || fail "apt has no source entry for qt6-base $version; run this as root once to add one"
  added=/etc/apt/sources.list.d/vantor-deb-src.sources
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] && [ "$list" != "$added" ] || continue
    sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$list"
    echo
  done > "$added"
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' "$list"
  done > "${added%.sources}.list"
  for file in "$added" "${added%.sources}.list"; do
    [ -s "$file" ] || rm -f "$file"
  done
  apt-get update -qq || fail "apt-get update failed after adding a source entry"
  apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1 ||
    fail "no source entry reaches qt6-base $version (see $added)"
fi

# What went wrong, from a log of Qt's build: its errors where it names them, else its end.
show_failure() {
  grep -E -A 12 '^FAILED:|CMake Error' "$1" | head -n 80 >&2 || true
  grep -qE '^FAILED:|CMake Error' "$1" || tail -n 40 "$1" >&2
  fail "$2 failed; its whole log is $1"
}

if [ ! -f "$work/fetched" ]; then
  echo "build-qt-windows: fetching qt6-base $version" >&2
  rm -rf "${work:?}"/*
  (cd "$work" && apt-get source -qq "qt6-base=$version" >/dev/null 2>"$work/fetch.log") ||
    { cat "$work/fetch.log" >&2; fail "apt-get source qt6-base=$version failed"; }
  touch "$work/fetched"
fi
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$source_dir" ] || fail "apt-get source left no qt6-base folder in $work"

partial=$prefix.partial
if [ ! -f "$work/build/build.ninja" ]; then
  echo "build-qt-windows: configuring" >&2
  cmake -S "$source_dir" -B "$work/build" "${configure[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$partial" > "$work/configure.log" 2>&1 ||
    show_failure "$work/configure.log" "Qt's configure"
fi
echo "build-qt-windows: building Qt for Windows (about 20 minutes on two cores)" >&2
cmake --build "$work/build" --parallel "$(nproc)" > "$work/build.log" 2>&1 || show_failure "$work/build.log" "Qt's build"
rm -rf "$partial"
cmake --install "$work/build" > "$work/install.log" 2>&1 || show_failure "$work/install.log" "Qt's install"
mv "$partial" "$prefix"
rm -rf "$work"
link
