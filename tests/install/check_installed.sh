#!/usr/bin/env bash
# Checks an installed tree as the desktop would see it: every file in the place the desktop looks
# for it, the menu entry and the software-centre entry valid and naming one another, the program,
# the icon and the manual page they go with, and the installed program starting. Used on a
# `cmake --install` into a scratch prefix and on the unpacked Debian package.
#
# Usage: check_installed.sh PREFIX BIN-DIR EXEC APP-ID VERSION
#   BIN-DIR: where the program lies below PREFIX (bin, or games for the Debian package)
#   EXEC: what the menu entry must start (the bare name when the program is found on the PATH)
set -euo pipefail

prefix=$1
bin_dir=$2
exec_line=$3
app_id=$4
version=$5

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps.sh installs it"; exit 1; }
done

scratch=$(mktemp -d)
app=
finish() {
    if [ -n "$app" ]; then
        kill "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap finish EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
program=$prefix/$bin_dir/vantor-solitaire

[ -x "$program" ] || fail "$bin_dir/vantor-solitaire is not installed"
[ -f "$desktop" ] || fail "share/applications/$app_id.desktop is not installed"
[ -f "$metainfo" ] || fail "share/metainfo/$app_id.metainfo.xml is not installed"
# Debian compresses manual pages; a plain install leaves them as they are.
manual=
for candidate in "$prefix"/share/man/man6/vantor-solitaire.6{,.gz}; do
    [ -f "$candidate" ] && manual=$candidate
done
[ -n "$manual" ] || fail "share/man/man6/vantor-solitaire.6 is not installed"
for size in 16 24 32 48 64 128 256; do
    icon=share/icons/hicolor/${size}x${size}/apps/vantor-solitaire.png
    [ -f "$prefix/$icon" ] || fail "$icon is not installed"
done
[ "$failures" -eq 0 ] || exit 1

desktop-file-validate "$desktop" || fail "desktop-file-validate"
# The game has no web site to name. AppStream 1.0 warns of that; older releases have no such check.
validate=(appstreamcli validate --no-net)
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
[ "${appstream_version%%.*}" -lt 1 ] || validate+=(--override=url-homepage-missing=info)
"${validate[@]}" "$metainfo" || fail "appstreamcli validate"
if command -v man >/dev/null; then
    # From standard input: given a path that looks like a manual folder, man would keep a
    # formatted copy in the system's cache, which nothing removes. Its warnings go to stderr.
    warnings=$(zcat -f "$manual" | MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null) || fail "man cannot show the manual page"
    [ -z "$warnings" ] || fail "the manual page does not format cleanly: $warnings"
fi

# The entries must name what the install put down, or the menu shows a dead or blank item.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "$exec_line" ] || fail "the menu entry starts '$(entry Exec)', not $exec_line"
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
