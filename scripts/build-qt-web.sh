#!/usr/bin/env bash
# Builds the Qt that the game for the browser links against, once, and keeps it.
#
# Qt for WebAssembly, from Debian's qt6-base source (see scripts/qt-from-debian.sh), compiled by
# Debian's own emscripten: statically, with only what the game uses (Core, Gui and Widgets, the
# browser's platform plugin and the JPEG reader for the 2x art). The pair tested is Debian 12's:
# qt6-base 6.4.2 with emscripten 3.1.6. Elsewhere the same recipe is tried with the versions the
# system has.
#
# Prints the installed prefix on its last line; also points the stable link
# "$VANTOR_CACHE/qt-web" at it, which the web preset reads.
set -euo pipefail
cd "$(dirname "$0")/.."
name=build-qt-web
source scripts/qt-from-debian.sh

for tool in emcc em++ emar emranlib node cmake ninja perl dpkg-source; do
  command -v "$tool" >/dev/null || fail "missing $tool: run scripts/install-deps.sh (it installs emscripten, CMake, Ninja and dpkg-dev)"
done
emscripten=/usr/share/emscripten
toolchain=$emscripten/cmake/Modules/Platform/Emscripten.cmake
[ -f "$toolchain" ] && [ -f "$emscripten/emscripten-version.txt" ] ||
  fail "missing Debian's emscripten in $emscripten: run scripts/install-deps.sh"
qt_host_version
emscripten_version=$(tr -d '"\n' < "$emscripten/emscripten-version.txt")
if [ "$upstream" != 6.4.2 ] || [ "$emscripten_version" != 3.1.6 ]; then
  echo "$name: trying Qt $upstream with emscripten $emscripten_version; the pair tested is Debian 12's, Qt 6.4.2 with emscripten 3.1.6" >&2
fi

# Qt's configure finds emscripten (and its version) through an emsdk folder; this one stands for
# Debian's install. Debian's emscripten keeps its own prebuilt libraries, so EM_CACHE stays unset.
emsdk=$cache/emsdk-debian
mkdir -p "$emsdk/upstream/emscripten"
for tool in emcc em++ emar emranlib; do
  ln -sfn "$(command -v "$tool")" "$emsdk/upstream/emscripten/$tool"
done
ln -sfn "$emscripten/cmake" "$emsdk/upstream/emscripten/cmake"
ln -sfn "$emscripten/emscripten-version.txt" "$emsdk/upstream/emscripten/emscripten-version.txt"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > "$emsdk/.emscripten"
export EMSDK=$emsdk
unset EM_CACHE
# emscripten's own scripts need Debian's acorn, which a node from elsewhere does not look for.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

configure=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DCMAKE_TOOLCHAIN_FILE=$toolchain
  "${qt_host_tools[@]}"
  # The program carries Qt's source paths and its install prefix as text: they are made the same on
  # every machine, so that the same commit gives the same program.
  "-DCMAKE_C_FLAGS=-ffile-prefix-map=@WORK@=qt"
  "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=@WORK@=qt"
  -DCMAKE_INSTALL_PREFIX=/qt
  "${qt_unused_modules[@]}"
  -DFEATURE_accessibility=ON
  # The browser's platform plugin draws its windows through WebGL.
  -DFEATURE_opengl=ON
  "${qt_bundled_libraries[@]}"
)
digest=$( { printf '%s\n' "$version" "$emscripten_version" "${configure[@]}"; } | sha256sum | cut -c1-12)
qt_build "$cache/qt-$upstream-wasm-$digest" qt-web "Qt for the browser" "${configure[@]}"
