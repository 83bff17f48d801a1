#!/usr/bin/env bash
# Builds the Qt that the game for PLATFORM links against (windows or web), once, and keeps it in
# the cache with the toolchain file of the platform's preset beside it; prints that file. From
# Debian's qt6-base source (scripts/lib/qt.sh), by the platform's recipe
# (scripts/lib/qt-PLATFORM.sh).
#
# With --toolchain it builds nothing: it prints the toolchain file of the Qt that the recipe
# makes, or says what to run when that Qt is not built yet; the preset asks it so
# (cmake/prebuilt-qt.cmake). Qt for the browser is built in Debian 13 whatever the system
# (scripts/lib/web-release.sh).
# Two runs for one platform take turns; the second finds the first one's Qt made, or carries on
# from where it failed.
#
# Usage: scripts/build-qt.sh [--toolchain] windows|web
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

usage() { echo "usage: scripts/build-qt.sh [--toolchain] windows|web" >&2; exit 2; }
build=1
if [ "${1:-}" = --toolchain ]; then
  build=0
  shift
fi
[ $# -eq 1 ] || usage
platform=$1
[[ $platform =~ ^(windows|web)$ ]] || usage
name="build-qt $platform"
fail() { echo "$name: $*" >&2; exit 1; }

if [ "$platform" = web ]; then
  source scripts/lib/web-release.sh
  [ "$build" -eq 1 ] || is_web_release ||
    fail "the game for the browser is built in Debian 13 on this system: run scripts/build-web.sh"
  in_web_release "$name" scripts/build-qt.sh web
fi
source scripts/lib/cache.sh
source scripts/lib/qt.sh
source "scripts/lib/qt-$platform.sh"

for tool in "${qt_tools[@]}" cmake ninja perl dpkg-source dpkg-architecture flock; do
  command -v "$tool" >/dev/null || fail "missing $tool: run scripts/install-deps.sh"
done
qt_host_version
qt_recipe
prefix=$cache/qt-$upstream-$platform-$digest

take_turns "qt-$platform" "$name"
if [ ! -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  [ "$build" -eq 1 ] ||
    fail "no $what in $cache: run scripts/build-qt.sh $platform first (once; it keeps what it builds)"
  work=$cache/.building-$(basename "$prefix")
  qt_environment "$work"
  qt_build "$prefix" "$work" "$what" "${configure[@]}"
fi
qt_toolchain "$prefix"
echo "$prefix/toolchain.cmake"
