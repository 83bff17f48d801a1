#!/usr/bin/env bash
# Installs the Windows game under Wine as an administrator's script would (setup.exe /S), checks
# what the installer laid down (the program and its folder, the Start-menu entry, the entry in
# "Apps & features"), starts the installed game, then uninstalls it with /S and checks that no
# file, shortcut or registry key of it is left.
#
# Usage: install_under_wine.sh WINE-RUNNER SETUP.EXE CLOSE-WINDOW-TOOL APP-ID VERSION
set -euo pipefail

wine=$1
setup=$2
close_window=$3
app_id=$4
version=$5

source "$(dirname "$0")/../e2e/x_server.sh"
source "$(dirname "$0")/wine_window.sh"
skip_without Xvfb xdotool wine wineserver

make_scratch
fail() {
    echo "FAIL: $*"
    [ -s "$scratch/program.log" ] && sed 's/^/program: /' "$scratch/program.log"
    exit 1
}

start_x_server "$scratch" || fail "no X server"
start_wine_prefix "$wine" || fail "the Wine prefix could not be made"

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Vantor Solitaire II"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vantor Solitaire II.lnk"
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$app_id"
registered() { "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"; }
traces() {
    [ -e "$folder" ] && echo "the folder $folder"
    [ -e "$shortcut" ] && echo "the Start-menu entry"
    "$wine" reg query "$key" >/dev/null 2>&1 && echo "the registry key $key"
    return 0
}

# A run that failed half-way may have left an install behind; without a clean start the last
# check would prove nothing.
if [ -n "$(traces)" ]; then
    echo "note: clearing what an earlier run left: $(traces | tr '\n' ' ')"
    rm -rf "$folder" "$shortcut"
    "$wine" reg delete "$key" /f >/dev/null 2>&1 || true
    wineserver -w
fi

"$wine" "$setup" /S >"$scratch/program.log" 2>&1 || fail "setup.exe /S ended with status $?"
wineserver -w
[ -f "$folder/vantor-solitaire.exe" ] || fail "setup.exe /S installed no program"
[ -f "$folder/platforms/qwindows.dll" ] || fail "the installed folder lacks Qt's Windows plugin"
[ -f "$folder/uninstall.exe" ] || fail "setup.exe /S installed no uninstaller"
[ -f "$shortcut" ] || fail "setup.exe /S made no Start-menu entry"
[ "$(registered DisplayName)" = "Vantor Solitaire II" ] || fail "Apps & features lists no \"Vantor Solitaire II\""
[ "$(registered DisplayVersion)" = "$version" ] || fail "Apps & features gives the version as '$(registered DisplayVersion)'"
[ -n "$(registered Publisher)" ] || fail "Apps & features names no publisher"
[[ "$(registered DisplayIcon)" == *'\vantor-solitaire.exe,0' ]] || fail "Apps & features shows no icon of the program"
[[ "$(registered UninstallString)" == *'\uninstall.exe"' ]] || fail "Apps & features has no uninstaller to run"
echo "ok - setup.exe /S installs the game, its Start-menu entry and its entry in Apps & features"

"$wine" "$folder/vantor-solitaire.exe" >>"$scratch/program.log" 2>&1 &
app=$!
find_game_window || fail "the installed game's window did not appear"
expect_clean_close "$close_window" "$window"
wineserver -w
echo "ok - the installed game starts and closes"

# The uninstaller copies itself out of the folder and runs from there; wait for every process.
"$wine" "$folder/uninstall.exe" /S >>"$scratch/program.log" 2>&1 || fail "uninstall.exe /S ended with status $?"
wineserver -w
left=$(traces)
[ -z "$left" ] || fail "uninstall.exe /S left behind: $left"
echo "ok - uninstall.exe /S leaves no file, shortcut or registry key behind"
echo "3 passed, 0 failed"
