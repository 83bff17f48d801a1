#!/usr/bin/env bash
# Installs what building, running and testing the game needs on Debian 12: what the game's own
# build needs, as debian/control lists it for the package, and what the tests, the benchmarks, the
# fuzzer and the package check need beyond that. Idempotent; needs root.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential dpkg-dev debhelper lintian git pkg-config libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm
  xvfb xauth xdotool x11-utils imagemagick libxdamage-dev
  desktop-file-utils appstream man-db
  dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher openbox
  # The Windows game: its compilers, the installer builder, and Wine to test it under
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
  nsis wine wine64
  # Building every package twice in two settings: a clock moved on, another locale's source
  faketime locales
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
build_depends_met=0
command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps >/dev/null 2>&1 && build_depends_met=1
[ ${#missing[@]} -eq 0 ] && [ "$build_depends_met" -eq 1 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
[ ${#missing[@]} -eq 0 ] || "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
[ "$build_depends_met" -eq 1 ] || "${sudo[@]}" apt-get build-dep -y -qq --no-install-recommends ./
