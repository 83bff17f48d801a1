#!/usr/bin/env bash
# Lets a monkey play the real program in a private X server: random clicks all over the window,
# runs of clicks along the slots (so that the add card is met and whole streaks of cards are
# dealt), clicks on a pile and then on a pile it might be laid on, the buttons, and the three
# access keys. The program must live through it, write no warning, keep its resident memory
# level, and end with status 0 when its window is closed.
#
# The monkey draws from a fixed seed, so the same clicks come in the same order on every run; the
# game deals from its own generator, so what they hit is not repeated exactly.
#
# Usage: monkey.sh PROGRAM CLOSE-WINDOW-TOOL ARTIFACT-DIR [sanitized]
#   sanitized: the program is built with AddressSanitizer, whose own memory the resident size is
#   then mostly (freed blocks wait in its quarantine, its allocator grows a region per block size):
#   the resident size is shown but not judged.
# VANTOR_MONKEY_SECONDS: seconds of play (60 unless given, at least 30); VANTOR_MONKEY_SEED: the seed.
set -euo pipefail
export LC_ALL=C

program=$1
close_window=$2
artifacts=$3
sanitized=${4:-}
seconds=${VANTOR_MONKEY_SECONDS:-60}
seed=${VANTOR_MONKEY_SEED:-1213}
# The memory windows: one starting this long into play, once one-off caches are filled, and the
# last one; each this long. Growth between their averages beyond the bound fails.
warm_up=5
window_length=10
bound_kib=1024

if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -lt 30 ]; then
    echo "VANTOR_MONKEY_SECONDS must be a whole number of at least 30, not '$seconds'"
    exit 2
fi
source "$(dirname "$0")/x_server.sh"
skip_without Xvfb xdotool

mkdir -p "$artifacts"
rm -f "$artifacts"/monkey-*
make_scratch

fail() {
    echo "FAIL: $*"
    echo "(seed $seed; VANTOR_MONKEY_SEED=$seed repeats the monkey's clicks)"
    command -v import >/dev/null && import -window root "$artifacts/monkey-failure.png" 2>/dev/null
    [ -s "$scratch/stderr.log" ] && sed 's/^/program: /' "$scratch/stderr.log"
    [ -s "$scratch/rss" ] && cp "$scratch/rss" "$artifacts/monkey-rss.txt"
    exit 1
}

# Under AddressSanitizer a freed block waits in a quarantine before its memory is handed out
# again. Even a small quarantine keeps the allocator mapping fresh memory while the program's live
# heap stays level (about 1 MiB a minute here), which this test would take for a leak; so the
# quarantine is off for it. Overflows, double frees and undefined behaviour are still caught, and
# a use after free as long as the block has not been handed out again.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0:thread_local_quarantine_size_kb=0"

start_x_server "$scratch" || fail "no X server"
"$program" >"$scratch/stdout.log" 2>"$scratch/stderr.log" &
app=$!
# The sanitizer build takes a good deal longer to come up.
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vantor Solitaire II$' | head -n 1) ||
    fail "the window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT of the client area
# The access keys reach the buttons only while the window has the focus; no window manager here
# gives it, and nothing in the game takes it away.
xdotool windowfocus --sync "$window"

echo "monkey: seed $seed, $seconds s of play"
RANDOM=$seed
# Sets r to a whole number in [0, N).
pick() { r=$((((RANDOM << 15) | RANDOM) % $1)); }

events=()
clicks=0
keys=0
click_at() { # X Y in the client area
    events+=(mousemove $((X + $1)) $((Y + $2)) click --delay 30 1) # the delay comes after the click
    clicks=$((clicks + 1))
}
click_slot() { # K: somewhere on the card in slot K
    local k=$1
    pick 60
    local dx=$r
    pick 92
    slot_corner "$k"
    click_at $((slot_x + dx)) $((slot_y + r))
}
# New game and Start Playing along the top, Quit at the bottom: left, top, width, height in
# pixels, and each button's access key. Quit is pressed seldom, so that many games are dealt to
# the end; New game and Start Playing often, so that the monkey is soon back in play.
buttons=("840 8 113 25" "16 80 929 25" "168 656 49 17")
access_keys=(alt+n alt+s alt+q)
pick_button() {
    pick 20
    if [ "$r" -lt 9 ]; then r=0; elif [ "$r" -lt 18 ]; then r=1; else r=2; fi
}
sweep=0

# About a second of events.
plan_batch() {
    events=()
    local budget=30 x left top width height from run
    while [ "$budget" -gt 0 ]; do
        pick 100
        if [ "$r" -lt 35 ]; then
            pick "$WIDTH"
            x=$r
            pick "$HEIGHT"
            click_at "$x" "$r"
            budget=$((budget - 1))
        elif [ "$r" -lt 58 ]; then
            pick 52
            click_slot "$r"
            budget=$((budget - 1))
        elif [ "$r" -lt 68 ]; then
            # A pile, then the pile one or three places to its left.
            pick 51
            from=$((r + 1))
            pick 2
            click_slot "$from"
            click_slot $((from - 1 - 2 * r < 0 ? 0 : from - 1 - 2 * r))
            budget=$((budget - 2))
        elif [ "$r" -lt 94 ]; then
            # A run along the slots: once it reaches the add card, each click deals and the add
            # card moves on to the slot clicked next.
            pick 9
            run=$((r + 4))
            for ((i = 0; i < run; i++)); do
                click_slot "$sweep"
                sweep=$(((sweep + 1) % 52))
            done
            budget=$((budget - run))
        elif [ "$r" -lt 97 ]; then
            pick_button
            read -r left top width height <<<"${buttons[$r]}"
            pick "$width"
            x=$r
            pick "$height"
            click_at $((left + x)) $((top + r))
            budget=$((budget - 1))
        else
            pick_button
            events+=(windowfocus "$window" key --clearmodifiers "${access_keys[$r]}" sleep 0.03)
            keys=$((keys + 1))
            budget=$((budget - 1))
        fi
    done
}

resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$app/status" 2>/dev/null; }

started=$SECONDS
: >"$scratch/rss"
while [ $((SECONDS - started)) -lt "$seconds" ]; do
    plan_batch
    if ! xdotool "${events[@]}" 2>>"$scratch/xdotool.log"; then
        kill -0 "$app" 2>/dev/null || fail "the program died after $((SECONDS - started)) s"
        fail "xdotool failed: $(tail -n 3 "$scratch/xdotool.log")"
    fi
    kill -0 "$app" 2>/dev/null || fail "the program died after $((SECONDS - started)) s"
    printf '%s %s\n' "$EPOCHREALTIME" "$(resident_kib)" >>"$scratch/rss"
done
echo "monkey: $clicks clicks and $keys access keys in $((SECONDS - started)) s"
command -v import >/dev/null && import -window root "$artifacts/monkey-last.png" 2>/dev/null

echo "ok - the program lived through $seconds s of monkey play"

# Averages of the resident size over the first window after the warm-up and over the last window.
read -r first last < <(awk -v warm="$warm_up" -v len="$window_length" '
    NR == 1 { t0 = $1 } { t[NR] = $1 - t0; v[NR] = $2 }
    END {
        end = t[NR]
        for (i = 1; i <= NR; i++) {
            if (t[i] >= warm && t[i] < warm + len) { a += v[i]; na++ }
            if (t[i] >= end - len) { b += v[i]; nb++ }
        }
        printf "%d %d\n", na ? a / na : 0, nb ? b / nb : 0
    }' "$scratch/rss")
cp "$scratch/rss" "$artifacts/monkey-rss.txt"
growth=$((last - first))
echo "resident size: $first KiB early, $last KiB at the end, growth $growth KiB (bound $bound_kib KiB)"
[ "$first" -gt 0 ] && [ "$last" -gt 0 ] || fail "too few samples of the resident size"
if [ "$sanitized" = sanitized ]; then
    echo "ok - the resident size is not judged in a build with AddressSanitizer"
else
    [ "$growth" -le "$bound_kib" ] || fail "the resident size grew by $growth KiB"
    echo "ok - the resident size stays level"
fi

expect_clean_close "$close_window" "$window"
echo "ok - closing the window ends the program with status 0"

# Read once the program has ended, so that what it writes while closing counts too.
if grep -Eq 'QWidget|QPainter|QObject|Warning|warning|qt\.|runtime error|Sanitizer' "$scratch/stderr.log"; then
    fail "the program wrote warnings"
fi
if [ -s "$scratch/stderr.log" ]; then
    echo "note: the program wrote to standard error:"
    sed 's/^/program: /' "$scratch/stderr.log"
fi
echo "ok - the program wrote no warning"
echo "4 passed, 0 failed"
