# Sourced by the scripts that build Qt for another platform from Debian's own qt6-base source
# (build-qt-windows.sh, build-qt-web.sh): what they share, whatever the target. The caller sets
# `name` (its messages start with it) before sourcing this.
#
# The source is the version of the host's Qt tools, which the build runs as its moc, rcc and uic,
# so Debian's patches and security fixes come with it. The result goes to a folder of the cache
# whose name carries the Qt version and a digest of the recipe, so a changed recipe builds anew
# beside the old one. It is built into a temporary folder and renamed only once installed, so an
# interrupted build is never taken for a finished one.

fail() { echo "$name: $*" >&2; exit 1; }

cache=${VANTOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantor}

# What every recipe sets alike. Debian's host tools are the same version as the source, and the
# build runs them; nothing but the libraries is built.
qt_host_tools=(
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
)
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

# Sets $version (Debian's, as apt knows it) and $upstream (Qt's own) from the host's Qt tools.
qt_host_version() {
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null) ||
    fail "missing the host's Qt tools (qt6-base-dev-tools): run scripts/install-deps.sh"
  [ -n "$version" ] || fail "missing the host's Qt tools (qt6-base-dev-tools): run scripts/install-deps.sh"
  upstream=${version%%+*}
  upstream=${upstream%%-*}
}

# apt-get source needs a source entry; mirror every binary entry apt already has.
qt_source_entry() {
  apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1 && return
  [ "$(id -u)" -eq 0 ] || fail "apt has no source entry for qt6-base $version; run this as root once to add one"
  local added=/etc/apt/sources.list.d/vantor-deb-src.sources list file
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
  apt-get -o DPkg::Lock::Timeout=900 update -qq || fail "apt-get update failed after adding a source entry"
  apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1 ||
    fail "no source entry reaches qt6-base $version (see $added)"
}

# What went wrong, from a log of Qt's build: its errors where it names them, else its end.
qt_show_failure() {
  grep -E -A 12 '^FAILED:|CMake Error' "$1" | head -n 80 >&2 || true
  grep -qE '^FAILED:|CMake Error' "$1" || tail -n 40 "$1" >&2
  fail "$2 failed; its whole log is $1"
}

# qt_build PREFIX LINK WHAT CONFIGURE-ARGUMENTS...: builds Qt with those arguments into PREFIX
# unless it is there already, points the link LINK of the cache at it and prints PREFIX. WHAT
# says what is being built, for the progress message. A run that was stopped or failed leaves its
# source and build in a work folder, and the next run carries on from where that one stopped.
# In the arguments, @WORK@ stands for that folder, which holds the source and the build; Qt is
# configured to be installed in PREFIX unless the arguments name a place of their own.
qt_build() {
  local prefix=$1 link=$2 what=$3
  shift 3
  # Two runs at once (CI starts one early, beside the test command) take turns: the second finds
  # the first one's Qt made, or carries on from where it failed.
  local work=$cache/.building-$(basename "$prefix") lock
  mkdir -p "$cache"
  exec {lock}>"$work.lock"
  if ! flock -n "$lock"; then
    echo "$name: another run is building this Qt; waiting for it" >&2
    flock "$lock"
  fi
  if [ ! -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    mkdir -p "$work"
    qt_source_entry
    if [ ! -f "$work/fetched" ]; then
      echo "$name: fetching qt6-base $version" >&2
      rm -rf "${work:?}"/*
      (cd "$work" && apt-get source -qq "qt6-base=$version" >/dev/null 2>"$work/fetch.log") ||
        { cat "$work/fetch.log" >&2; fail "apt-get source qt6-base=$version failed"; }
      touch "$work/fetched"
    fi
    local source_dir
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$source_dir" ] || fail "apt-get source left no qt6-base folder in $work"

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
  fi
  ln -sfn "$(basename "$prefix")" "$cache/$link"
  echo "$prefix"
}
