#!/usr/bin/env bash
# Start-up time, peak memory and idle cost of the game against a bare Qt window of the same size
# that runs no timer, both from one build, in a private X server. The two programs take
# turns, so that a slow spell of a shared machine hits both alike; medians and ratios are printed,
# with the targets beside them. It always exits 0 once it has figures: they are to be read, not
# to fail a build.
#
#   start     from the fork of the program to the X server's MapNotify of its window
#   frame     from the fork to the window's first picture reaching the server (its first damage):
#             what the program leaves until after the map still counts here
#   VmHWM     peak resident memory, read once the window has been mapped and left for a second
#   idle      over an idle spell after that, on the opening screen: wake-ups a second (voluntary and
#             involuntary context switches of all the program's threads), and CPU time of all its
#             threads as a share of one core (the scheduler's run time in nanoseconds), with
#             utime+stime in 10 ms ticks beside it. The bare window wakes for nothing, so these are
#             judged on the game's own figures, not on a ratio.
#
# Start-up varies most from run to run on a shared machine, so it gets many short runs; idle CPU
# gets a few long ones of its own.
#
# Usage: bench/measure_startup.sh BUILD-DIR [RUNS [IDLE-RUNS]]
#   RUNS of each program for start-up and memory (21 unless given), IDLE-RUNS of each for idle CPU
#   (3 unless given). VANTOR_IDLE_SECONDS sets the idle spell (10 unless given).
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
    echo "usage: $0 BUILD-DIR [RUNS [IDLE-RUNS]]" >&2
    exit 2
fi
build=$1
runs=${2:-21}
idle_runs=${3:-3}
idle=${VANTOR_IDLE_SECONDS:-10}
game=$build/bin/vantor-solitaire
bare=$build/bin/bare_window
clock=$build/bin/window-mapped-clock
for file in "$game" "$bare" "$clock"; do
    [ -x "$file" ] || { echo "$file is missing: build $build first" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/install-deps.sh installs it)" >&2; exit 2; }

source "$(dirname "$0")/../tests/e2e/x_server.sh"

make_scratch
clock_pid=
finish() {
    [ -n "$clock_pid" ] && kill "$clock_pid" 2>/dev/null && wait "$clock_pid" 2>/dev/null
    clean_up
}
trap finish EXIT
start_x_server "$scratch"

# CPU time (utime + stime) of the whole process, in clock ticks; fields counted after the name,
# which is in parentheses and could hold blanks.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
tick_ms=$((1000 / $(getconf CLK_TCK)))
# Nanoseconds on a CPU, summed over every thread the process has now.
run_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%d\n", sum }'; }
# Context switches, voluntary and not, summed over every thread the process has now: each is the
# thread waking up after it slept or was put aside.
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches:/ { sum += $2 } END { printf "%d\n", sum }'; }
microseconds() { echo "${1//[.,]/}"; } # $EPOCHREALTIME has six decimals

# One run with IDLE seconds of idling (none: "-" for the idle figures):
# prints "START-MS HWM-KIB IDLE-CPU-% IDLE-TICKS-MS FRAME-MS WAKE-UPS/S".
measure() {
    local program=$1 title=$2 idle_spell=$3 started mapped painted hwm ticks0 ns0 sw0 ticks1 ns1 sw1
    "$clock" "$title" 30 >"$scratch/clock" 2>&1 &
    clock_pid=$!
    wait_for grep -q '^ready$' "$scratch/clock" || { echo "the window clock did not start" >&2; return 1; }
    started=$EPOCHREALTIME
    "$program" >"$scratch/program.log" 2>&1 &
    app=$!
    wait "$clock_pid" || { cat "$scratch/clock" >&2; return 1; }
    clock_pid=
    read -r mapped _ < <(sed -n 2p "$scratch/clock")
    painted=$(sed -n 3p "$scratch/clock")
    sleep 1
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app/status")
    ticks0=$(cpu_ticks "$app")
    ns0=$(run_ns "$app")
    sw0=$(switches "$app")
    sleep "$idle_spell"
    ticks1=$(cpu_ticks "$app")
    ns1=$(run_ns "$app")
    sw1=$(switches "$app")
    if ! kill -0 "$app" 2>/dev/null; then
        echo "$program ended early: $(cat "$scratch/program.log")" >&2
        return 1
    fi
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
    awk -v s="$(microseconds "$started")" -v m="$mapped" -v p="$painted" -v h="$hwm" -v n0="$ns0" -v n1="$ns1" \
        -v t="$(((ticks1 - ticks0) * tick_ms))" -v w="$((sw1 - sw0))" -v idle="$idle_spell" 'BEGIN {
            printf "%.1f %d %s %s %s %s\n", (m - s) / 1000, h,
                (idle > 0 ? sprintf("%.4f", (n1 - n0) / (idle * 1e9) * 100) : "-"), (idle > 0 ? t : "-"),
                (p == "-" || p == "" ? "-" : sprintf("%.1f", (p - s) / 1000)),
                (idle > 0 ? sprintf("%.2f", w / idle) : "-") }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "Start-up and peak memory: vantor-solitaire against bare_window, $runs runs each, taking turns;"
echo "idle: $idle_runs runs each of $idle s"
echo "($(nproc) cores, load average $(cut -d ' ' -f 1-3 /proc/loadavg) at the start)"
# One run of each first, unrecorded, so that neither pays alone for a cold disk cache.
measure "$game" "Vantor Solitaire II" 0 >/dev/null
measure "$bare" "Bare window" 0 >/dev/null
: >"$scratch/game.runs"
: >"$scratch/bare.runs"
echo "each run: start (ms), VmHWM (KiB), idle CPU by the scheduler (% of a core), idle CPU in ticks (ms),"
echo "first frame (ms), idle wake-ups a second"
for run in $(seq "$runs"); do
    measure "$game" "Vantor Solitaire II" 0 >>"$scratch/game.runs"
    measure "$bare" "Bare window" 0 >>"$scratch/bare.runs"
    printf 'run %d  game: %s   bare: %s\n' "$run" "$(tail -n 1 "$scratch/game.runs")" "$(tail -n 1 "$scratch/bare.runs")"
done
for run in $(seq "$idle_runs"); do
    measure "$game" "Vantor Solitaire II" "$idle" >>"$scratch/game.runs"
    measure "$bare" "Bare window" "$idle" >>"$scratch/bare.runs"
    printf 'idle run %d  game: %s   bare: %s\n' "$run" "$(tail -n 1 "$scratch/game.runs")" "$(tail -n 1 "$scratch/bare.runs")"
done

echo
printf '%-30s %12s %12s %8s %8s\n' "median" "game" "bare" "ratio" "target"
# NAME COLUMN TARGET KIND: KIND "ratio" judges game / bare against TARGET, "most" judges the game's
# own figure; an empty TARGET prints the row for reference only.
row() {
    local game_median bare_median
    game_median=$(awk -v c="$2" '$c != "-" { print $c }' "$scratch/game.runs" | median)
    bare_median=$(awk -v c="$2" '$c != "-" { print $c }' "$scratch/bare.runs" | median)
    awk -v name="$1" -v g="$game_median" -v b="$bare_median" -v t="$3" -v kind="$4" 'BEGIN {
        r = b > 0 ? sprintf("%8.3f", g / b) : sprintf("%8s", "-")
        judged = kind == "ratio" ? (b > 0 ? g / b : t + 1) : g
        verdict = t == "" ? "" : (judged <= t ? "PASS" : "MISS")
        target = t == "" ? "" : (kind == "ratio" ? "<= " t "x" : "<= " t)
        printf "%-30s %12s %12s %s %8s %s\n", name, shown(g), shown(b), r, target, verdict }
    function shown(x) { return x >= 100 ? sprintf("%.1f", x) : sprintf("%.4g", x) }'
}
row "start to mapped (ms)" 1 1.25 ratio
row "start to first frame (ms)" 5 "" ratio
row "VmHWM (KiB)" 2 1.25 ratio
row "idle wake-ups a second" 6 5 most
row "idle CPU (% of a core)" 3 0.1 most
row "idle CPU, utime+stime (ms)" 4 "" most
