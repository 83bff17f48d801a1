#!/usr/bin/env bash
# Plays the real program as a screen-reader user does, on a real accessibility bus: a private X
# server, a private session bus and the accessibility bus that at-spi2-core starts on it. The
# player (screen_reader_player.py) only presses and reads through that bus.
#
# Usage: play_by_screen_reader.sh PROGRAM PYTHON
#   PYTHON is a python3 that can import pyatspi (Debian's python3-pyatspi).
set -euo pipefail

program=$1
python=$2
here=$(dirname "$0")
launcher=/usr/libexec/at-spi-bus-launcher

source "$here/x_server.sh"
source "$here/program_messages.sh"

# Inside the private session bus: the accessibility bus, the program, the player.
if [ "${3:-}" = --on-the-bus ]; then
    "$launcher" --launch-immediately >"$4/bus.log" 2>&1 &
    bus=$!
    # Qt asks the desktop's accessibility setting before it joins the bus; there is no desktop.
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$4/program.log" 2>&1 &
    app=$!
    status=0
    "$python" "$here/screen_reader_player.py" 2>&1 || status=$?
    kill "$app" "$bus" 2>/dev/null || true
    wait "$app" "$bus" 2>/dev/null || true
    own_messages "$4/program.log" >"$4/program-own.log"
    if [ -s "$4/program-own.log" ]; then
        sed 's/^/program: /' "$4/program-own.log"
        status=1
    fi
    exit "$status"
fi

skip_without Xvfb dbus-run-session
[ -x "$launcher" ] || { echo "SKIP: $launcher is missing (at-spi2-core)"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: $python cannot import pyatspi (python3-pyatspi)"; exit 77; }

make_scratch
start_x_server "$scratch" || { echo "FAIL: no X server"; exit 1; }
status=0
dbus-run-session -- bash "$0" "$program" "$python" --on-the-bus "$scratch" 2>"$scratch/buses.log" || status=$?
if [ "$status" -ne 0 ]; then
    sed 's/^/buses: /' "$scratch/buses.log"
    sed 's/^/X server: /' "$scratch/server.log"
fi
exit "$status"
