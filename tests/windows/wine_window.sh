# Shell functions for the tests that run the Windows game under Wine in a private X server.
# Sourced after tests/e2e/x_server.sh; needs WINEPREFIX set.

# Makes the prefix if need be and starts Wine's background services with their output going
# nowhere: they keep the pipes of whatever starts them open long after it ends, which would hold
# up ctest. Stops them again, however the test ends.
# Usage: start_wine_prefix WINE-RUNNER
start_wine_prefix() {
    "$1" cmd.exe /c exit >/dev/null 2>&1 </dev/null || return 1
    trap 'clean_up; wineserver -k 2>/dev/null; wineserver -w 2>/dev/null' EXIT
}

# Waits for the game's window, and sets window to it and X, Y, WIDTH and HEIGHT to its client area.
# With no window manager on the server, Wine gives each top-level window an X window of the client
# area's own size; a window that differs means the test's premises are wrong, and it says so.
find_game_window() {
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vantor Solitaire II$' | head -n 1) || return 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$WIDTH" != 957 ] || [ "$HEIGHT" != 684 ]; then
        echo "the window measures ${WIDTH}x$HEIGHT, not 957x684" >&2
        return 1
    fi
}
