#!/usr/bin/env bash
# Installs the build into a scratch prefix, then checks what a desktop needs from it: every file in
# the place the desktop looks for it, the menu entry and the software-centre entry valid and naming
# one another, the program and the icon they name, and the installed program starting.
#
# Usage: install_and_check.sh CMAKE BUILD-DIR APP-ID VERSION
set -euo pipefail

cmake=$1
build=$2
app_id=$3
version=$4

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps.sh installs it"; exit 1; }
done

scratch=$(mktemp -d)
app=
# An install writes its list of files into the build folder; keep whatever list a real install left.
manifest=$build/install_manifest.txt
had_manifest=0
if [ -f "$manifest" ]; then
    cp -p "$manifest" "$scratch/manifest"
    had_manifest=1
fi
finish() {
    if [ -n "$app" ]; then
        kill "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
    fi
    if [ "$had_manifest" -eq 1 ]; then
        cp -p "$scratch/manifest" "$manifest"
    else
        rm -f "$manifest"
    fi
    rm -rf "$scratch"
}
trap finish EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

prefix=$scratch/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" || {
    cat "$scratch/install.log"
    echo "FAIL: cmake --install"
    exit 1
}

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
program=$prefix/bin/vantor-solitaire

[ -x "$program" ] || fail "bin/vantor-solitaire is not installed"
[ -f "$desktop" ] || fail "share/applications/$app_id.desktop is not installed"
[ -f "$metainfo" ] || fail "share/metainfo/$app_id.metainfo.xml is not installed"
for size in 16 24 32 48 64 128 256; do
    icon=share/icons/hicolor/${size}x${size}/apps/vantor-solitaire.png
    [ -f "$prefix/$icon" ] || fail "$icon is not installed"
done
[ "$failures" -eq 0 ] || exit 1

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

# The entries must name what the install put down, or the menu shows a dead or blank item.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = vantor-solitaire ] || fail "the menu entry starts '$(entry Exec)', not vantor-solitaire"
[ "$(entry Icon)" = vantor-solitaire ] || fail "the menu entry shows icon '$(entry Icon)', not vantor-solitaire"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $app_id.desktop"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo lists no release $version"

# The installed program, not the one in the build folder, must start: it is what the menu runs.
mkdir -m 700 "$scratch/runtime"
XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=offscreen "$program" >"$scratch/program.log" 2>&1 &
app=$!
sleep 2
if kill -0 "$app" 2>/dev/null; then
    kill -TERM "$app"
    wait "$app" 2>/dev/null || true
else
    # Nothing but the close button ends the game, so ending by itself is a failure, status 0 too.
    status=0
    wait "$app" || status=$?
    sed 's/^/program: /' "$scratch/program.log"
    fail "the installed program ended by itself with status $status"
fi
app=

[ "$failures" -eq 0 ] || exit 1
echo "PASS: installed into a scratch prefix, both entries valid, the program starts"
