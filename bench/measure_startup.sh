#!/usr/bin/env bash
# Start-up time, peak memory and idle CPU of the game against a bare Qt window of the same size
# with the same 2 ms timer, both from one build, in a private X server. The two programs take
# turns, so that a slow spell of a shared machine hits both alike; medians and ratios are printed,
# with the targets beside them. It always exits 0 once it has figures: they are to be read, not
# to fail a build.
#
#   start     from the fork of the program to the X server's MapNotify of its window
#   frame     from the fork to the window's first picture reaching the server (its first damage):
#             what the program leaves until after the map still counts here
#   VmHWM     peak resident memory, read once the window has been mapped and left for a second
#   idle CPU  CPU time of all the program's threads over an idle spell after that: the scheduler's
#             run time in nanoseconds (the ratio is judged on it), and utime+stime in 10 ms ticks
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
microseconds() { echo "${1//[.,]/}"; } # $EPOCHREALTIME has six decimals

# One run with IDLE seconds of idling (none: "-" for the idle figures):
# prints "START-MS HWM-KIB IDLE-MS IDLE-TICKS FRAME-MS".
measure() {
    local program=$1 title=$2 idle_spell=$3 started mapped painted hwm ticks0 ns0 ticks1 ns1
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
    sleep "$idle_spell"
    ticks1=$(cpu_ticks "$app")
    ns1=$(run_ns "$app")
    if ! kill -0 "$app" 2>/dev/null; then
        echo "$program ended early: $(cat "$scratch/program.log")" >&2
        return 1
    fi
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
    awk -v s="$(microseconds "$started")" -v m="$mapped" -v p="$painted" -v h="$hwm" -v n0="$ns0" -v n1="$ns1" \
        -v t="$(((ticks1 - ticks0) * tick_ms))" -v idle="$idle_spell" 'BEGIN {
            printf "%.1f %d %s %s %s\n", (m - s) / 1000, h,
                (idle > 0 ? sprintf("%.1f", (n1 - n0) / 1e6) : "-"), (idle > 0 ? t : "-"),
                (p == "-" || p == "" ? "-" : sprintf("%.1f", (p - s) / 1000)) }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "Start-up and peak memory: vantor-solitaire against bare_window, $runs runs each, taking turns;"
echo "idle CPU: $idle_runs runs each of $idle s"
echo "($(nproc) cores, load average $(cut -d ' ' -f 1-3 /proc/loadavg) at the start)"
# One run of each first, unrecorded, so that neither pays alone for a cold disk cache.
measure "$game" "Vantor Solitaire II" 0 >/dev/null
measure "$bare" "Bare window" 0 >/dev/null
: >"$scratch/game.runs"
: >"$scratch/bare.runs"
echo "each run: start (ms), VmHWM (KiB), idle CPU by the scheduler (ms), idle CPU in ticks (ms), first frame (ms)"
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
printf '%-26s %12s %12s %8s %8s\n' "median" "game" "bare" "ratio" "target"
row() { # NAME COLUMN TARGET (empty: printed for reference only)
    local game_median bare_median
    game_median=$(awk -v c="$2" '$c != "-" { print $c }' "$scratch/game.runs" | median)
    bare_median=$(awk -v c="$2" '$c != "-" { print $c }' "$scratch/bare.runs" | median)
    awk -v name="$1" -v g="$game_median" -v b="$bare_median" -v t="$3" 'BEGIN {
        r = b > 0 ? g / b : 0
        verdict = t == "" ? "" : (b > 0 && r <= t ? "PASS" : "MISS")
        printf "%-26s %12.1f %12.1f %8.3f %8s %s\n", name, g, b, r, t == "" ? "" : "<= " t, verdict }'
}
row "start to mapped (ms)" 1 1.2
row "start to first frame (ms)" 5 ""
row "VmHWM (KiB)" 2 1.25
row "idle CPU, scheduler (ms)" 3 1.1
row "idle CPU, utime+stime (ms)" 4 ""
