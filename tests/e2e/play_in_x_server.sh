#!/usr/bin/env bash
# Plays the start of a game in the real program, in a private X server, as a player would: the deck
# shows in card order, "Start Playing" puts the add card on slot 0, a click on it deals, Alt+Q
# offers "New game", and closing the window ends the program with status 0. Screenshots of each
# step are kept in the artifact folder.
#
# Usage: play_in_x_server.sh PROGRAM CLOSE-WINDOW-TOOL PICTURE-FILE-TOOL ASSETS-DIR ARTIFACT-DIR
set -euo pipefail

program=$1
close_window=$2
picture_file=$3
assets=$4
artifacts=$5

for tool in Xvfb xdotool import convert compare; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

mkdir -p "$artifacts"
rm -f "$artifacts"/*.png
scratch=$(mktemp -d)
server=
app=
finish() {
    set +e
    [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap finish EXIT

fail() {
    echo "FAIL: $*"
    [ -f "$scratch/screen.png" ] && cp "$scratch/screen.png" "$artifacts/failure.png"
    [ -f "$scratch/program.log" ] && sed 's/^/program: /' "$scratch/program.log"
    exit 1
}

# Waits up to five seconds for a check to hold.
wait_for() {
    local tries=50
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Xvfb chooses a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/server.log" 2>&1 &
server=$!
wait_for test -s "$scratch/display" || fail "the X server did not start: $(cat "$scratch/server.log")"
export DISPLAY=":$(head -n 1 "$scratch/display")"

mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING WAYLAND_DISPLAY

"$program" >"$scratch/program.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantor Solitaire II$' | head -n 1) ||
    fail "the window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT of the client area
[ "$WIDTH" = 957 ] && [ "$HEIGHT" = 684 ] || fail "the window measures ${WIDTH}x$HEIGHT, not 957x684"

screenshot() { import -window root "$scratch/screen.png"; }
keep() { convert "$scratch/screen.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$artifacts/$1.png"; }
slot_left() { echo $((16 + 72 * ($1 % 13))); }
slot_top() { echo $((112 + 136 * ($1 / 13))); }

# Does slot K of the last screenshot show exactly this picture?
slot_shows() {
    convert "$scratch/screen.png" -crop "60x92+$((X + $(slot_left "$1")))+$((Y + $(slot_top "$1")))" +repage \
        "$scratch/slot.png"
    compare -metric AE -fuzz 2% "$scratch/slot.png" "$2" null: 2>/dev/null
}
face() { echo "$assets/$("$picture_file" face "$1")"; }
add_card="$assets/$("$picture_file" addcard)"
fresh_slot_shows() { screenshot && slot_shows "$@"; }

# The colour of one pixel of the client area, as #RRGGBB.
pixel() {
    convert "$scratch/screen.png" -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:- |
        sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1
}
pixel_is() { screenshot && [ "$(pixel "$1" "$2")" = "$3" ]; }

for card in 0 25 26 51; do
    [ -f "$(face "$card")" ] || fail "no picture $(face "$card")"
done

# Startup: the deck face up in card order.
wait_for fresh_slot_shows 0 "$(face 0)" || fail "slot 0 does not show the ace of hearts"
for card in 25 26 51; do
    slot_shows "$card" "$(face "$card")" || fail "slot $card does not show card $card"
done
[ "$(pixel 4 4)" = "#000000" ] || fail "the table is not black"
keep startup
echo "ok - the deck shows in card order"

# Start Playing: the add card on slot 0.
xdotool mousemove --sync $((X + 480)) $((Y + 92)) click 1
wait_for fresh_slot_shows 0 "$add_card" || fail "Start Playing did not put the add card on slot 0"
keep playing
echo "ok - Start Playing puts the add card on slot 0"

# A click on the add card deals a face into slot 0 and moves the add card on to slot 1.
xdotool mousemove --sync $((X + 46)) $((Y + 158)) click 1
wait_for fresh_slot_shows 1 "$add_card" || fail "the add card did not move on to slot 1"
dealt=
for card in $(seq 0 51); do
    if slot_shows 0 "$(face "$card")"; then
        dealt=$card
        break
    fi
done
[ -n "$dealt" ] || fail "slot 0 shows no card after the deal"
keep dealt
echo "ok - a click on the add card deals card $dealt into slot 0"

# Alt+Q quits the game and offers New game, an orange button at the top right.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+q
wait_for pixel_is 844 12 "#FF8000" || fail "Alt+Q did not offer New game"
keep quit
echo "ok - Alt+Q offers New game"

# Closing the window ends the program, and cleanly.
"$close_window" "$window"
for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "the program still runs after its window was closed"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok - closing the window ends the program with status 0"
echo "5 passed, 0 failed"
