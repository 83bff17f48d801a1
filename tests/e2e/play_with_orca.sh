#!/usr/bin/env bash
# Plays the real program with a real screen reader: Debian's Orca in a private X server with a
# window manager, a private session bus and its accessibility bus. The player (orca_player.py)
# presses only what an Orca user presses and checks what Orca says, from Orca's debug file.
# Nothing of the machine's own settings is read or written: Orca and the speech server it starts
# get a private home and XDG folders, and speech goes to a null sound device.
#
# Usage: play_with_orca.sh PROGRAM ARTIFACTS-DIR [PLAYER]
#   On a failure Orca's whole debug file is kept in ARTIFACTS-DIR. PLAYER is the player's script,
#   orca_player.py unless named (the browser's game has its own), given PROGRAM, the bus
#   launcher's process and where Orca's debug output goes.
set -euo pipefail

program=$1
here=$(dirname "$0")
player=${3:-$here/orca_player.py}
launcher=/usr/libexec/at-spi-bus-launcher

source "$here/x_server.sh"
source "$here/program_messages.sh"

# Orca and its speech server, with their own home. Without a sound device speech-dispatcher's
# cancel hangs Orca; its ALSA output into a null device returns at once.
private_home() {
    local home=$1
    mkdir -p "$home/config/speech-dispatcher" "$home/data" "$home/cache"
    export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF
    cat >"$HOME/.asoundrc" <<'EOF'
pcm.!default { type null }
ctl.!default { type hw card 0 }
EOF
}

# The speech server that Orca started outlives it.
stop_speech_server() {
    local pid_file=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    [ -s "$pid_file" ] && kill "$(cat "$pid_file")" 2>/dev/null
    return 0
}

# Inside the private session bus: the accessibility bus, a window manager to activate the game's
# window as a desktop does, then the player, which starts Orca and the game.
if [ "${2:-}" = --on-the-bus ]; then
    scratch=$3
    player=$4
    private_home "$scratch/home"
    "$launcher" --launch-immediately >"$scratch/bus.log" 2>&1 &
    bus=$!
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    wm=$!
    trap 'stop_speech_server; kill -CONT "$bus" 2>/dev/null; kill "$wm" "$bus" 2>/dev/null; wait 2>/dev/null' EXIT
    wait_up_to 30 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || { echo "FAIL: openbox did not start"; exit 1; }

    status=0
    python3 "$player" "$program" "$bus" "$scratch/orca.log" || status=$?
    own_messages "$scratch/program.log" >"$scratch/program-own.log"
    if [ -s "$scratch/program-own.log" ]; then
        sed 's/^/program: /' "$scratch/program-own.log"
        status=1
    fi
    if [ "$status" -ne 0 ]; then
        grep "SPEECH OUTPUT" "$scratch/orca.log" | sed 's/^/orca: /' | tail -n 60
    fi
    exit "$status"
fi

skip_without Xvfb dbus-run-session xdotool xprop openbox orca speech-dispatcher python3
[ -x "$launcher" ] || { echo "SKIP: $launcher is missing (at-spi2-core)"; exit 77; }
# Orca refuses to start beside another Orca of the same user.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: another Orca of this user is running, and Orca starts only once per user"
    exit 77
fi

make_scratch
start_x_server "$scratch" || { echo "FAIL: no X server"; exit 1; }
status=0
dbus-run-session -- bash "$0" "$program" --on-the-bus "$scratch" "$player" 2>"$scratch/buses.log" || status=$?
if [ "$status" -ne 0 ]; then
    sed 's/^/X server: /' "$scratch/server.log"
    mkdir -p "$2"
    cp "$scratch/orca.log" "$2/" 2>/dev/null || true
fi
exit "$status"
