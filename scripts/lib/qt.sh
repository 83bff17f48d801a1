# Sourced by scripts/build-qt.sh: what building Qt for another platform from Debian's own qt6-base
# source shares, whatever the platform (scripts/lib/qt-PLATFORM.sh holds each one's recipe).
#
# The source is the version of the host's Qt tools, which the build runs as its moc, rcc and uic,
# so Debian's patches and security fixes come with it. The result goes to a folder of the cache
# whose name carries the Qt version, the platform and a digest of the recipe, so a changed recipe
# builds anew beside the old one. It is built into a temporary folder and renamed only once
# installed, so an interrupted build is never taken for a finished one.

# Sets $version (Debian's, as apt knows it) and $upstream (Qt's own) from the host's Qt tools, and
# $host_cmake, the folder of their CMake packages.
qt_host_version() {
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null) ||
    fail "missing the host's Qt tools (qt6-base-dev-tools): run scripts/install-deps.sh"
  [ -n "$version" ] || fail "missing the host's Qt tools (qt6-base-dev-tools): run scripts/install-deps.sh"
  upstream=${version%%+*}
  upstream=${upstream%%-*}
  host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
  # What every recipe sets alike. Debian's host tools are the same version as the source, and the
  # build runs them; nothing but the libraries is built.
  qt_host_tools=(
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR="$host_cmake"
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
  )
}

# The modules the game does not use.
qt_unused_modules=(
  -DFEATURE_concurrent=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_testlib=OFF
  -DFEATURE_xml=OFF
)
# The libraries Qt brings of its own, so that the program needs none of the target's; only the
# JPEG reader, for the 2x art.
qt_bundled_libraries=(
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

# The recipe's changes to Qt's source, as patch files (-p1, from the source's top folder); a
# recipe that has some lists them in qt_patches and puts their text in its digest.
qt_patches=()

# qt_apply_patches SOURCE: applies the recipe's patches to Qt's source folder SOURCE, once, as it
# is fetched.
qt_apply_patches() {
  local patch_file
  for patch_file in "${qt_patches[@]}"; do
    patch -d "$1" -p1 --forward --quiet < "$patch_file" ||
      fail "$patch_file does not apply to qt6-base $version"
  done
}

# What went wrong, from a log of Qt's build: its errors where it names them, else its end.
qt_show_failure() {
  grep -E -A 12 '^FAILED:|CMake Error' "$1" | head -n 80 >&2 || true
  grep -qE '^FAILED:|CMake Error' "$1" || tail -n 40 "$1" >&2
  fail "$2 failed; its whole log is $1"
}

# qt_build PREFIX WORK WHAT CONFIGURE-ARGUMENTS...: builds Qt with those arguments into PREFIX,
# from Debian's source fetched into the folder WORK. WHAT says what is being built, for the
# progress message. A run that was stopped or failed leaves its source and build in WORK, and the
# next run carries on from where that one stopped. In the arguments, @WORK@ stands for WORK; Qt is
# configured to be installed in PREFIX unless the arguments name a place of their own. The caller
# holds the platform's lock.
qt_build() {
  local prefix=$1 work=$2 what=$3
  shift 3
  mkdir -p "$work"
  apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1 ||
    fail "apt has no source entry for qt6-base $version: run scripts/install-deps.sh, which adds one"
  if [ ! -f "$work/fetched" ]; then
    echo "$name: fetching qt6-base $version" >&2
    rm -rf "$work/source"
    mkdir "$work/source"
    (cd "$work/source" && apt-get source -qq "qt6-base=$version" >/dev/null 2>"$work/fetch.log") ||
      { cat "$work/fetch.log" >&2; fail "apt-get source qt6-base=$version failed"; }
    qt_apply_patches "$work"/source/qt6-base-*
    touch "$work/fetched"
  fi
  local source_dir
  source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  [ -n "$source_dir" ] || fail "apt-get source left no qt6-base folder in $work/source"

  local partial=$prefix.partial
  if [ ! -f "$work/build/build.ninja" ]; then
    echo "$name: configuring" >&2
    cmake -S "$source_dir" -B "$work/build" -DCMAKE_INSTALL_PREFIX="$partial" "${@//@WORK@/$work}" \
      > "$work/configure.log" 2>&1 || qt_show_failure "$work/configure.log" "Qt's configure"
  fi
  echo "$name: building $what (about 20 minutes on two cores)" >&2
  cmake --build "$work/build" --parallel "$(nproc)" > "$work/build.log" 2>&1 ||
    qt_show_failure "$work/build.log" "Qt's build"
  rm -rf "$partial"
  cmake --install "$work/build" --prefix "$partial" > "$work/install.log" 2>&1 ||
    qt_show_failure "$work/install.log" "Qt's install"
  mv "$partial" "$prefix"
  rm -rf "$work"
}

# qt_write_toolchain PREFIX [LINE...]: writes PREFIX/toolchain.cmake, the toolchain file of the
# platform's preset: the LINEs, then what every platform's sets alike, then Qt's own toolchain
# file, which loads the compilers' (QT_CHAINLOAD_TOOLCHAIN_FILE, among the LINEs). Rewritten only
# when it would change, so that a build folder configured with it stays as it is.
qt_write_toolchain() {
  local prefix=$1 file=$1/toolchain.cmake
  shift
  {
    echo "# Written by scripts/build-qt.sh for Qt $upstream in this folder; it writes it again as it runs."
    printf '%s\n' "$@"
    echo "# That Qt was built with Debian's own Qt tools of the same version, and runs them here."
    echo "set(QT_HOST_PATH /usr)"
    echo "set(QT_HOST_PATH_CMAKE_DIR $host_cmake)"
    echo "# Debian's source keeps Qt 6.8's plugins from loading with their module; the game ships them."
    echo "set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)"
    echo "include(\${CMAKE_CURRENT_LIST_DIR}/lib/cmake/Qt6/qt.toolchain.cmake)"
  } > "$file.new"
  if cmp -s "$file.new" "$file"; then
    rm "$file.new"
  else
    mv "$file.new" "$file"
  fi
}
