#!/usr/bin/env bash
# Prints the README's test command, the one place it is written, for CI and the Debian 13 run.
# Each --leave-out WORD drops the command's steps that mention WORD ("windows" drops the Windows
# part, for instance).
# Usage: scripts/test-command.sh [--leave-out WORD]...
set -euo pipefail
cd "$(dirname "$0")/.."

leave_out=()
while [ $# -gt 0 ]; do
  case $1 in
    --leave-out) [ $# -ge 2 ] || { echo "test-command: --leave-out needs a word" >&2; exit 2; }
                 leave_out+=("$2"); shift 2 ;;
    *) echo "usage: scripts/test-command.sh [--leave-out WORD]..." >&2; exit 2 ;;
  esac
done

# The first command after the comment that introduces it, its continued lines joined.
command=$(awk '/^# Build and run every test/ { found = 1; next }
               found && !/^#/ { sub(/^[ \t]+/, ""); line = line $0
                                if (sub(/[ \t]*\\$/, " ", line)) next; print line; exit }' README.md)
[[ $command == scripts/install-deps.sh* ]] ||
  { echo "test-command: README.md has no test command after '# Build and run every test'" >&2; exit 1; }

steps=()
while IFS= read -r step; do
  for word in "${leave_out[@]}"; do
    [[ $step == *"$word"* ]] && continue 2
  done
  steps+=("$step")
done < <(sed 's/ && /\n/g' <<<"$command")

joined=${steps[0]}
for step in "${steps[@]:1}"; do
  joined+=" && $step"
done
echo "$joined"
