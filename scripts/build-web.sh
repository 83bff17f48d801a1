#!/usr/bin/env bash
# Builds the game for the browser into build/PRESET/ (web unless named; web-check also runs its
# test): the Qt for it once (scripts/build-qt.sh web), then the preset's workflow. On a release
# other than Debian 13 both run in the Debian 13 root (scripts/lib/web-release.sh), on this
# working tree, as root (through sudo for a user).
#
# Usage: scripts/build-web.sh [web|web-check]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-web}
[[ $# -le 1 && $preset =~ ^web(-check)?$ ]] || { echo "usage: scripts/build-web.sh [web|web-check]" >&2; exit 2; }
source scripts/lib/web-release.sh
in_web_release build-web scripts/build-web.sh "$preset"
scripts/build-qt.sh web >/dev/null
# A build folder configured against another Qt than the one the recipe keeps now starts afresh:
# its cache would hold on to the other.
qt=$(dirname "$(scripts/build-qt.sh --toolchain web)")
fresh=()
grep -qsF "$qt/lib/cmake/Qt6" "build/$preset/CMakeCache.txt" || fresh=(--fresh)
cmake --workflow --preset "$preset" "${fresh[@]}"
