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

# Every byte of the program crosses the network before the table shows, so Qt is built for size,
# without what a table of fixed labels, pictures and push buttons never reaches. A static program
# keeps only what is referenced, but Qt references much on its own: the accessibility of every
# widget class, QApplication's "About Qt" box, the style sheet style behind the style.
qt_web_smaller=(
  # For size rather than speed (-Os). Not as bitcode for the game's link to optimise whole
  # (-DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON, ThinLTO): it makes a program of about half the size,
  # but the linker of Debian 13's emscripten (LLVM 19) gives virtual functions that vtables name
  # without their type a stub of the wrong type, and the program traps where Qt calls them (the
  # screen's DPI, accessibility's relations), so the page never shows the table.
  -DFEATURE_optimize_size=ON
  # No text is read from markup, style sheets or documents: every caption is plain text in the
  # game's own faces.
  -DFEATURE_cssparser=OFF
  -DFEATURE_style_stylesheet=OFF
  -DFEATURE_texthtmlparser=OFF
  -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF
  -DFEATURE_pdf=OFF
  -DFEATURE_movie=OFF
  # No file types, no other processes, no calendars but the plain one, no touch gestures, no
  # undo, no tray, no session to save, no icon files (the page's icon is the browser's to read):
  # the game keeps nothing and asks the browser for nothing.
  -DFEATURE_mimetype=OFF
  -DFEATURE_sharedmemory=OFF
  -DFEATURE_systemsemaphore=OFF
  -DFEATURE_jalalicalendar=OFF
  -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_gestures=OFF
  -DFEATURE_undocommand=OFF
  -DFEATURE_systemtrayicon=OFF
  -DFEATURE_sessionmanager=OFF
  -DFEATURE_filesystemmodel=OFF
  -DFEATURE_ico=OFF
  # No widget but labels and push buttons on a plain widget: no item views, text or date editors,
  # docks, graphics scenes or dialogs (the game opens no dialog at all).
  -DFEATURE_itemviews=OFF
  -DFEATURE_textedit=OFF
  -DFEATURE_datetimeedit=OFF
  -DFEATURE_calendarwidget=OFF
  -DFEATURE_dockwidget=OFF
  -DFEATURE_mdiarea=OFF
  -DFEATURE_graphicsview=OFF
  -DFEATURE_graphicseffect=OFF
  -DFEATURE_splashscreen=OFF
  -DFEATURE_lcdnumber=OFF
  -DFEATURE_dial=OFF
  -DFEATURE_commandlinkbutton=OFF
  -DFEATURE_keysequenceedit=OFF
  -DFEATURE_toolbox=OFF
  -DFEATURE_wizard=OFF
  -DFEATURE_messagebox=OFF
  -DFEATURE_colordialog=OFF
  -DFEATURE_filedialog=OFF
  -DFEATURE_fontdialog=OFF
  -DFEATURE_inputdialog=OFF
  -DFEATURE_progressdialog=OFF
  -DFEATURE_errormessage=OFF
)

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
    "${qt_web_smaller[@]}"
  )
  # Qt's browser plugin builds in fonts of its own that the game never draws with (the patch says
  # why); leaving them out is a change to the source, as there is no switch for it.
  qt_patches=(scripts/lib/qt-web-without-fonts.patch)
  digest=$( { printf '%s\n' "$version" "$emscripten_version" "${configure[@]}"; cat "${qt_patches[@]}"; } |
    sha256sum | cut -c1-12)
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
