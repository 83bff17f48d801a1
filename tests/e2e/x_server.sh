# Shell functions for running the real program in a private X server. Sourced by the end-to-end
# tests and the start-up benchmark; it sets no shell options of its own.

# Sets slot_x and slot_y to the top-left corner of slot K in the client area, in pixels; a slot
# measures slot_width x slot_height. It sets variables rather than printing, so that callers need
# not fork.
slot_corner() {
    slot_x=$((16 + 72 * ($1 % 13)))
    slot_y=$((112 + 136 * ($1 / 13)))
}
slot_width=60
slot_height=92
# Where a player clicks "Start Playing", and a pixel of "New game" that shows its orange face.
start_button_x=480
start_button_y=92
new_game_x=844
new_game_y=12
new_game_colour="#FF8000"

# Ends the test as skipped (status 77, as ctest is told) when one of the tools is not installed.
skip_without() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

# Waits up to the given number of seconds for a check to hold.
wait_up_to() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Waits up to five seconds for a check to hold.
wait_for() { wait_up_to 5 "$@"; }

# Starts Xvfb on a display it picks itself, exports DISPLAY, and gives Qt what it needs to stay
# quiet: a private runtime folder and no platform or scaling overrides from the caller's desktop.
# Sets x_server to the server's process id. The folder must exist and be the caller's to clean.
# Usage: start_x_server SCRATCH-DIR
start_x_server() {
    local scratch=$1
    # Xvfb writes the display number to fd 3 once it accepts clients. By default an X server resets
    # when its last client leaves and drops anyone connecting meanwhile; a tool's short visit (the
    # accessibility bus setting its root property, one xdotool call) must not do that to the program
    # starting beside it, hence -noreset.
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/server.log" 2>&1 &
    x_server=$!
    if ! wait_for test -s "$scratch/display"; then
        echo "the X server did not start: $(cat "$scratch/server.log")" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$scratch/display")"
    mkdir -m 700 "$scratch/runtime"
    export XDG_RUNTIME_DIR="$scratch/runtime"
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING WAYLAND_DISPLAY
}

stop_x_server() {
    if [ -n "${x_server:-}" ]; then
        kill "$x_server" 2>/dev/null
        wait "$x_server" 2>/dev/null
        x_server=
    fi
    return 0
}

# Makes a scratch folder and sees to it that, however the script ends, the program whose id the
# caller keeps in app is stopped, then the X server, and the folder removed. A script with more to
# stop traps EXIT itself and calls clean_up last.
make_scratch() {
    scratch=$(mktemp -d)
    app=
    trap clean_up EXIT
}
clean_up() {
    set +e
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
    stop_x_server
    rm -rf "$scratch"
}

# Asks the window to close, as a window manager's close button would, and expects the program in
# app to end within ten seconds with status 0; calls the caller's fail otherwise.
# Usage: expect_clean_close CLOSE-WINDOW-TOOL WINDOW-ID
expect_clean_close() {
    local close_window=$1 window=$2 status=0
    "$close_window" "$window" || fail "the window could not be asked to close"
    for _ in $(seq 100); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app" 2>/dev/null && fail "the program still runs after its window was closed"
    wait "$app" || status=$?
    app=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
