#!/usr/bin/env bash
# The test command: every check of the game, as named steps run in this order, stopping at the
# first that fails. Needs what scripts/install-deps.sh installs.
#
# Usage: scripts/test-all.sh [--list] [--only STEP]... [--leave-out STEP]...
#   --list           print the steps, what each checks, and stop
#   --only STEP      run only the steps named so (in their own order)
#   --leave-out STEP run every step but those named so
set -euo pipefail
cd "$(dirname "$0")/.."

# Each step: its name, what it checks. The step runs the function step_NAME below.
steps=(
  "release       a release build: the engine's, the window's, the fonts' and the pictures' tests, the real window under Xvfb and with Orca, an install"
  "dev           the same tests built with AddressSanitizer and UBSan, the game checked after every event"
  "clang         the same tests built by clang"
  "fuzz          two minutes each of fuzzing the engine and the window"
  "package       the Debian package built from a clean clone, checked by lintian, unpacked and started"
  "qt-windows    Qt for Windows built from Debian's source, once (kept in the cache)"
  "windows       the Windows game cross-built, its tests, window and installer under Wine"
  "qt-web        Qt for the browser built from Debian 13's source, once (kept in the cache)"
  "web           the game for the browser, played in headless Chromium by mouse, touch, on small screens, by a monkey and through its accessibility tree, and by Orca"
  "reproducible  every package built twice more, in other folders, time zone, locale and clock: the same bytes"
)

step_release() { cmake --workflow --preset release-check; }
step_dev() { cmake --workflow --preset dev-check; }
step_clang() { cmake --workflow --preset clang-check; }
step_fuzz() { cmake --workflow --preset fuzz-check; }
step_package() { scripts/check-package.sh; }
step_qt-windows() { scripts/build-qt.sh windows; }
step_windows() { cmake --workflow --preset windows-check; }
step_qt-web() { scripts/build-qt.sh web; }
step_web() { scripts/build-web.sh web-check; }
step_reproducible() { scripts/check-reproducible.sh; }

names=("${steps[@]%% *}")
usage() {
  echo "usage: scripts/test-all.sh [--list] [--only STEP]... [--leave-out STEP]..." >&2
  echo "steps: ${names[*]}" >&2
  exit 2
}
known() {
  [[ " ${names[*]} " == *" $1 "* ]] ||
    { echo "test-all: there is no step '$1'" >&2; usage; }
}

only=()
leave_out=()
while [ $# -gt 0 ]; do
  case $1 in
    --list) printf '%s\n' "${steps[@]}"; exit 0 ;;
    --only|--leave-out)
      [ $# -ge 2 ] || usage
      known "$2"
      if [ "$1" = --only ]; then only+=("$2"); else leave_out+=("$2"); fi
      shift 2 ;;
    *) usage ;;
  esac
done

chosen=()
for step in "${names[@]}"; do
  if [ ${#only[@]} -gt 0 ] && [[ " ${only[*]} " != *" $step "* ]]; then continue; fi
  if [[ " ${leave_out[*]} " == *" $step "* ]]; then continue; fi
  chosen+=("$step")
done
[ ${#chosen[@]} -gt 0 ] || { echo "test-all: no step is left to run" >&2; exit 2; }

started=$SECONDS
passed=0
for step in "${chosen[@]}"; do
  echo "test-all: $step"
  step_started=$SECONDS
  if ! "step_$step"; then
    echo "test-all: $step failed after $((SECONDS - step_started)) s"
    echo "steps: $passed passed, 1 failed"
    exit 1
  fi
  echo "test-all: $step passed in $((SECONDS - step_started)) s"
  passed=$((passed + 1))
done
echo "test-all: ${chosen[*]}: all passed in $((SECONDS - started)) s"
echo "steps: $passed passed, 0 failed"
