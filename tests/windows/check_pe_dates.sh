#!/usr/bin/env bash
# The programs and libraries of the Windows game's folder carry one date, the commit's, wherever
# objdump shows one (the header, the exports, the resources), and a header checksum that binutils
# agrees with: stripping a file again at that time changes not a byte of it.
# Usage: check_pe_dates.sh FOLDER STRIP OBJDUMP EPOCH
set -euo pipefail
folder=$1 strip=$2 objdump=$3 epoch=$4
export TZ=UTC LC_ALL=C
header_date=$(date -d "@$epoch" '+%a %b %e %H:%M:%S %Y')
stamp=$(printf '%x' "$epoch")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
checked=0
while IFS= read -r -d '' file; do
    name=${file#"$folder"/}
    dump=$("$objdump" -p "$file")
    date=$(sed -n 's/^Time\/Date\t\+//p' <<<"$dump")
    [ "$date" = "$header_date" ] || { echo "FAIL: $name is dated $date in its header, not $header_date"; failures=$((failures + 1)); }
    others=$(grep -oE '(Time/Date stamp[[:space:]]+|Time: )[0-9a-f]+' <<<"$dump" | grep -oE '[0-9a-f]+$' |
        grep -vx "$stamp" | sort -u | tr '\n' ' ' || true)
    [ -z "$others" ] || { echo "FAIL: $name holds the dates $others(hex), not $stamp"; failures=$((failures + 1)); }
    cp "$file" "$scratch/restripped"
    SOURCE_DATE_EPOCH=$epoch "$strip" --strip-unneeded "$scratch/restripped"
    cmp -s "$file" "$scratch/restripped" ||
        { echo "FAIL: $name changes when binutils strips it again at the same time (its checksum?)"; failures=$((failures + 1)); }
    checked=$((checked + 1))
done < <(find "$folder" \( -name '*.exe' -o -name '*.dll' \) -print0)

[ "$checked" -gt 0 ] || { echo "FAIL: no program or library in $folder"; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "PASS: $checked programs and libraries dated $header_date, with the checksum binutils writes"
