#!/usr/bin/env bash
# Plays the Windows game under Wine, in a private X server, as a player would: the window opens
# with its title and the deck face up, pixel for pixel the pictures the Linux game shows; "Start
# Playing" puts the add card on slot 0 and clicks on it deal; Alt+Q, Alt+N and Alt+S quit, begin
# a new game and start it again; closing the window ends the program with status 0. Screenshots of
# each step are kept in the artifact folder.
#
# Usage: play_under_wine.sh WINE-RUNNER PROGRAM.EXE CLOSE-WINDOW-TOOL PICTURE-FILE-TOOL ASSETS-DIR ARTIFACT-DIR
set -euo pipefail

wine=$1
program=$2
close_window=$3
picture_file=$4
assets=$5
artifacts=$6

e2e=$(dirname "$0")/../e2e
source "$e2e/x_server.sh"
source "$e2e/screen.sh"
source "$(dirname "$0")/wine_window.sh"
skip_without Xvfb xdotool import convert compare wine wineserver

mkdir -p "$artifacts"
rm -f "$artifacts"/wine-*.png
make_scratch

fail() {
    echo "FAIL: $*"
    [ -f "$scratch/screen.png" ] && cp "$scratch/screen.png" "$artifacts/wine-failure.png"
    [ -s "$scratch/program.log" ] && sed 's/^/program: /' "$scratch/program.log"
    exit 1
}

start_x_server "$scratch" || fail "no X server"
start_wine_prefix "$wine" || fail "the Wine prefix could not be made"

"$wine" "$program" >"$scratch/program.log" 2>&1 &
app=$!
find_game_window || fail "the window titled \"Vantor Solitaire II\" did not appear"
keep_prefix() { keep "wine-$1"; }

# The opening screen: every slot shows its card's face, as on Linux, on a black table.
wait_for fresh_slot_shows 0 "$(face 0)" || fail "slot 0 does not show the ace of hearts"
for card in $(seq 0 51); do
    slot_shows "$card" "$(face "$card")" || fail "slot $card does not show card $card as the Linux game does"
done
[ "$(pixel 4 4)" = "#000000" ] || fail "the table is not black"
keep_prefix opening
echo "ok - the opening screen's 52 slots show the deck as the Linux game does"

# A click on "Start Playing" puts the add card on slot 0.
add_card=$(add_card_picture)
xdotool mousemove --sync $((X + start_button_x)) $((Y + start_button_y)) click 1
wait_for fresh_slot_shows 0 "$add_card" || fail "Start Playing did not put the add card on slot 0"
echo "ok - a click on Start Playing puts the add card on slot 0"

# Clicks on the add card deal into slots 0 to 3 and move it on each time.
for slot in 0 1 2 3; do
    slot_corner "$slot"
    xdotool mousemove --sync $((X + slot_x + 30)) $((Y + slot_y + 46)) click 1
    wait_for fresh_slot_shows $((slot + 1)) "$add_card" || fail "deal $((slot + 1)) did not move the add card on"
    dealt=
    for card in $(seq 0 51); do
        if slot_shows "$slot" "$(face "$card")"; then
            dealt=$card
            break
        fi
    done
    [ -n "$dealt" ] || fail "slot $slot shows no card after its deal"
done
keep_prefix dealt
echo "ok - four clicks on the add card deal four cards"

# The access keys: Alt+Q offers New game (an orange button at the top right), Alt+N goes back to
# the deck, and Alt+S starts again.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+q
wait_for pixel_is "$new_game_x" "$new_game_y" "$new_game_colour" || fail "Alt+Q did not offer New game"
keep_prefix quit
xdotool key --clearmodifiers alt+n
wait_for fresh_slot_shows 0 "$(face 0)" || fail "Alt+N did not lay out the deck again"
xdotool key --clearmodifiers alt+s
wait_for fresh_slot_shows 0 "$add_card" || fail "Alt+S did not start a game"
keep_prefix started-by-key
echo "ok - Alt+Q, Alt+N and Alt+S quit, lay out a new game and start it"

expect_clean_close "$close_window" "$window"
echo "ok - closing the window ends the program with status 0"
echo "4 passed, 0 failed"
