# Sourced by scripts/build-qt.sh: the recipe of Qt for the web preset.
#
# Qt for WebAssembly, compiled by Debian's own emscripten: statically, with only what the game uses
# (Core, Gui and Widgets, the browser's platform plugin and the JPEG reader for the 2x art). Built
# in Debian 13 whatever the system (scripts/lib/web-release.sh): qt6-base 6.8.2 with emscripten
# 3.1.69.

emscripten=/usr/share/emscripten
qt_tools=(emcc em++ emar emranlib node)
what="Qt for the browser"
# emscripten's own scripts need Debian's acorn, which a node from elsewhere does not look for.
node_path=/usr/share/nodejs

qt_recipe() {
  [ -f "$emscripten/cmake/Modules/Platform/Emscripten.cmake" ] && [ -f "$emscripten/emscripten-version.txt" ] ||
    fail "missing Debian's emscripten in $emscripten: run scripts/install-deps.sh"
  emscripten_version=$(tr -d '"\n' < "$emscripten/emscripten-version.txt")
  configure=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DCMAKE_TOOLCHAIN_FILE=$emscripten/cmake/Modules/Platform/Emscripten.cmake
    "${qt_host_tools[@]}"
    # The program carries Qt's source paths and its install prefix as text: they are made the same
    # on every machine, so that the same commit gives the same program.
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
}

# Qt's build runs emscripten's scripts, and its configure finds emscripten (and its version)
# through an emsdk folder. Debian's emscripten keeps its own prebuilt libraries, so EM_CACHE stays
# unset.
qt_environment() {
  export NODE_PATH=${NODE_PATH:+$NODE_PATH:}$node_path EMSDK=$1/emsdk
  unset EM_CACHE
  qt_emsdk "$EMSDK"
}

# qt_emsdk FOLDER: an emsdk folder that stands for Debian's emscripten, made whole and then put in
# place, and never changed once there.
qt_emsdk() {
  [ -f "$1/.emscripten" ] && return
  local made tool
  mkdir -p "$(dirname "$1")"
  made=$(mktemp -d "$1.XXXXXX")
  mkdir -p "$made/upstream/emscripten"
  for tool in emcc em++ emar emranlib; do
    ln -s "$(command -v "$tool")" "$made/upstream/emscripten/$tool"
  done
  ln -s "$emscripten/cmake" "$made/upstream/emscripten/cmake"
  ln -s "$emscripten/emscripten-version.txt" "$made/upstream/emscripten/emscripten-version.txt"
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > "$made/.emscripten"
  chmod 755 "$made"
  rm -rf "$1"
  mv "$made" "$1"
}

# Qt checks the emscripten that the game is built with against its own through the emsdk folder
# kept with it. Links run emscripten's scripts, which need Debian's acorn.
qt_toolchain() {
  qt_emsdk "$1/emsdk"
  qt_write_toolchain "$1" \
    'set(ENV{EMSDK} ${CMAKE_CURRENT_LIST_DIR}/emsdk)' \
    "set(ENV{NODE_PATH} $node_path)" \
    "set(CMAKE_CXX_LINKER_LAUNCHER \${CMAKE_COMMAND} -E env NODE_PATH=$node_path)" \
    "set(QT_CHAINLOAD_TOOLCHAIN_FILE $emscripten/cmake/Modules/Platform/Emscripten.cmake)"
}
