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

source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/screen.sh"
skip_without Xvfb xdotool import convert compare

mkdir -p "$artifacts"
rm -f "$artifacts"/*.png
make_scratch

fail() {
    echo "FAIL: $*"
    [ -f "$scratch/screen.png" ] && cp "$scratch/screen.png" "$artifacts/failure.png"
    [ -f "$scratch/program.log" ] && sed 's/^/program: /' "$scratch/program.log"
    exit 1
}

start_x_server "$scratch" || fail "no X server"

"$program" >"$scratch/program.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantor Solitaire II$' | head -n 1) ||
    fail "the window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT of the client area
[ "$WIDTH" = 957 ] && [ "$HEIGHT" = 684 ] || fail "the window measures ${WIDTH}x$HEIGHT, not 957x684"
add_card=$(add_card_picture)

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
xdotool mousemove --sync $((X + start_button_x)) $((Y + start_button_y)) click 1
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
wait_for pixel_is "$new_game_x" "$new_game_y" "$new_game_colour" || fail "Alt+Q did not offer New game"
keep quit
echo "ok - Alt+Q offers New game"

# Closing the window ends the program, and cleanly.
expect_clean_close "$close_window" "$window"
echo "ok - closing the window ends the program with status 0"
echo "5 passed, 0 failed"
