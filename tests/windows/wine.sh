#!/usr/bin/env bash
# Runs a Windows program under Wine: the emulator of the windows preset, through which ctest runs
# the cross-built tests, and what the scripts here start the game with.
#
# The prefix is WINEPREFIX, made on first use. Wine's notes go nowhere (the tests judge what the
# program itself prints), and the .NET and HTML runtimes are left out, so that making a prefix
# never stops to offer their download.
set -euo pipefail
: "${WINEPREFIX:?set WINEPREFIX to the Wine prefix the tests use}"
export WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
command -v wine >/dev/null || { echo "wine is not installed (scripts/install-deps.sh installs it)" >&2; exit 127; }

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    # Wine's background services keep the pipes of whatever first starts them: start them here,
    # writing nowhere, and wait until the prefix is made.
    wine wineboot --init >/dev/null 2>&1 </dev/null
    wineserver -w
fi
exec wine "$@"
