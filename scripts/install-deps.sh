#!/usr/bin/env bash
# Installs what building, running and testing the game needs on Debian 12 or 13: what the game's
# own build needs, as debian/control lists it for the package, and what the tests, the
# benchmarks, the fuzzer and the package check need beyond that; and a source entry beside each of
# apt's own, from which scripts/build-qt.sh fetches Debian's Qt. Names no compiler version: the
# defaults of the running release come with it. The only script that changes the machine;
# idempotent; needs root.
#
# On a release that lacks some of these packages it installs the rest, names what it could not
# find and fails; on a system without apt-get it installs nothing and names what is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential dpkg-dev debhelper lintian git pkg-config libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # The runtime (libFuzzer, the sanitizers) of the release's default clang
  clang libclang-rt-dev llvm
  xvfb xauth xdotool x11-utils imagemagick libxdamage-dev
  desktop-file-utils appstream man-db
  dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher openbox
  # The Windows game: its compilers, the installer builder, and Wine to test it under
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
  nsis wine wine64
  # The game in the browser: its compiler, its text face, the compressor of the files a server sends
  # precompressed, the browser its tests drive through DevTools, and brotli for the benchmark's sizes
  emscripten fonts-dejavu-core brotli chromium python3-websocket python3-brotli
  # Building every package twice in two settings: a clock moved on, another locale's source
  faketime locales
  # The test command again on a fresh Debian system (scripts/debian-root.sh, as CI runs it)
  debootstrap
)

if ! command -v apt-get >/dev/null; then
  build_depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/{s/^Build-Depends://;/^[A-Z]/d;p}' debian/control |
    tr '\n' ' ' | sed 's/  */ /g; s/ *, */, /g; s/^ //; s/[ ,]*$//')
  cat >&2 <<EOF
install-deps: this system has no apt-get, so nothing was installed.
The game's build needs a C++20 compiler, CMake 3.25 or newer, Ninja, Qt 6.4 or newer (Core, Gui,
Widgets, Test), nlohmann-json 3, Python 3 with fontTools and the Lato font; as Debian names them:
  $build_depends
The tests, benchmarks, fuzzers and package check need beyond that, as Debian names them:
  ${packages[*]}
EOF
  exit 1
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
build_depends_met=0
command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps >/dev/null 2>&1 && build_depends_met=1
source_entry=0
apt-get source --print-uris qt6-base >/dev/null 2>&1 && source_entry=1
[ ${#missing[@]} -eq 0 ] && [ "$build_depends_met" -eq 1 ] && [ "$source_entry" -eq 1 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Waits for another apt (an unattended upgrade, say) rather than failing.
apt=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900)
if [ "$source_entry" -eq 0 ]; then
  # A deb-src entry mirroring every deb entry that apt has.
  added=/etc/apt/sources.list.d/vantor-deb-src
  for list in /etc/apt/sources.list.d/*.sources; do
    if [ -f "$list" ] && [ "$list" != "$added.sources" ]; then
      sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$list"
      echo
    fi
  done | "${sudo[@]}" tee "$added.sources" >/dev/null
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    if [ -f "$list" ] && [ "$list" != "$added.list" ]; then
      sed -n 's/^deb \(.*\)$/deb-src \1/p' "$list"
    fi
  done | "${sudo[@]}" tee "$added.list" >/dev/null
  for file in "$added.sources" "$added.list"; do
    if [ ! -s "$file" ]; then "${sudo[@]}" rm -f "$file"; fi
  done
fi
"${apt[@]}" update -qq

# A release that lacks a package still gets the rest; what it lacks is named at the end.
available=()
unavailable=()
for package in "${missing[@]}"; do
  candidate=$(apt-cache policy "$package" 2>/dev/null | sed -n 's/^ *Candidate: //p')
  if [ -n "$candidate" ] && [ "$candidate" != "(none)" ]; then
    available+=("$package")
  else
    unavailable+=("$package")
  fi
done
[ ${#available[@]} -eq 0 ] || "${apt[@]}" install -y -qq --no-install-recommends "${available[@]}"
status=0
if [ ${#unavailable[@]} -gt 0 ]; then
  echo "install-deps: this release has no package named: ${unavailable[*]}" >&2
  echo "install-deps: the rest is installed; what stands in for these is needed too" >&2
  status=1
fi
if [ "$build_depends_met" -eq 0 ] && ! "${apt[@]}" build-dep -y -qq --no-install-recommends ./; then
  echo "install-deps: the game's build dependencies (debian/control) could not all be installed" >&2
  status=1
fi
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
  echo "install-deps: no source entry of apt reaches qt6-base, which scripts/build-qt.sh fetches" >&2
  status=1
fi
exit "$status"
