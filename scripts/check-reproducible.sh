#!/usr/bin/env bash
# Builds what players get from the commit twice and checks that both builds are the same bytes:
# the Windows zip, installer and SHA256SUMS, the browser's zip and SHA256SUMS, and the Debian
# package with its debug symbols. Each build starts from its own clone, in folders of different
# names and lengths; the second runs in another time zone, locale and umask, with a clock a year
# and a month ahead. On a difference it names the files that differ (and the entries of a zip),
# and shows how with diffoscope where it is installed; the files of both builds are then kept in
# build/reproducible/PACKAGES/.
#
# The Qt builds are taken from the cache as they are (scripts/build-qt.sh). Names as arguments
# (windows, web, deb) check only those packages. Needs what scripts/install-deps.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The presets that make what players get; each build's SHA256SUMS names what it made. Beside them
# the Debian package and its debug symbols, as dpkg-buildpackage leaves them beside the clone.
presets=(windows web)
deb_files=("vantor-solitaire_*.deb" "vantor-solitaire-dbgsym_*.deb")

known=(deb "${presets[@]}")
chosen=("$@")
[ ${#chosen[@]} -gt 0 ] || chosen=("${known[@]}")
is_chosen() {
    local name
    for name in "${chosen[@]}"; do [ "$name" = "$1" ] && return 0; done
    return 1
}
for name in "${chosen[@]}"; do
    [[ " ${known[*]} " == *" $name "* ]] || fail "no package is called $name (known: ${known[*]})"
done
kept=$source/build/reproducible/$(IFS=-; echo "${chosen[*]}")

# The browser's zip is built in Debian 13 (scripts/lib/web-release.sh): on another release it is
# checked there, after the rest here.
source scripts/lib/web-release.sh
if is_chosen web && ! is_web_release; then
    others=()
    for name in "${chosen[@]}"; do
        [ "$name" = web ] || others+=("$name")
    done
    [ ${#others[@]} -eq 0 ] || scripts/check-reproducible.sh "${others[@]}"
    in_web_release check-reproducible scripts/check-reproducible.sh web
fi

for tool in git cmake dpkg-buildpackage localedef python3; do
    command -v "$tool" >/dev/null || fail "missing $tool: run scripts/install-deps.sh"
done

commit=$(git rev-parse HEAD)
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "check-reproducible: the work tree has changes that are not committed; checking $commit as committed"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
rm -rf "$kept"
mkdir -p "$kept"
# The second build's locale: one whose sorting, numbers and words all differ from C's, made here
# so that the machine's own list of locales is left alone.
mkdir "$scratch/locales"
localedef -i et_EE -f UTF-8 "$scratch/locales/et_EE.UTF-8" ||
    fail "localedef could not make et_EE.UTF-8 (Debian's locales package holds its source)"

# build_all NAME CLONE: clones the commit into CLONE, builds every chosen package there (logs in
# build/reproducible/NAME-*.log) and gathers the files in $scratch/NAME/<package>/.
build_all() {
    local name=$1 clone=$2 out=$scratch/$1 preset pattern files file
    mkdir -p "$out" "$(dirname "$clone")"
    git clone --quiet --no-checkout "$source" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
    shopt -s nullglob
    for preset in "${presets[@]}"; do
        is_chosen "$preset" || continue
        local log=$kept/$name-$preset.log built=$clone/build/$preset
        (cd "$clone" && cmake --preset "$preset" && cmake --build --preset "$preset" --target packages) \
            >"$log" 2>&1 || { tail -n 40 "$log"; fail "the $name build of the $preset preset (log: $log)"; }
        [ -s "$built/SHA256SUMS" ] || fail "the $name build of the $preset preset wrote no SHA256SUMS"
        mkdir -p "$out/$preset"
        cp "$built/SHA256SUMS" "$out/$preset/"
        while read -r _ file; do
            cp "$built/$file" "$out/$preset/"
        done <"$built/SHA256SUMS"
    done
    if is_chosen deb; then
        local log=$kept/$name-deb.log
        (cd "$clone" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -b -us -uc) >"$log" 2>&1 ||
            { tail -n 40 "$log"; fail "the $name build of the Debian package (log: $log)"; }
        for pattern in "${deb_files[@]}"; do
            files=("$(dirname "$clone")/"$pattern)
            [ ${#files[@]} -gt 0 ] || fail "the $name build of the Debian package made no $pattern"
            mkdir -p "$out/deb"
            cp "${files[@]}" "$out/deb/"
        done
    fi
}
# libfaketime, which the second build's programs see their clock through.
faketime_library=$(dpkg-query -L libfaketime 2>/dev/null | grep '/libfaketimeMT\.so\.1$' | head -n 1) ||
    fail "missing libfaketime: run scripts/install-deps.sh"

started=$SECONDS
(
    umask 022
    unset SOURCE_DATE_EPOCH
    export TZ=Etc/GMT+12 LANG=C.UTF-8 LC_ALL=C.UTF-8
    build_all first "$scratch/a/vantor-solitaire"
)
echo "check-reproducible: first build in $((SECONDS - started)) s"
started=$SECONDS
(
    umask 002
    unset SOURCE_DATE_EPOCH
    export LOCPATH=$scratch/locales TZ=Pacific/Kiritimati LANG=et_EE.UTF-8 LC_ALL=et_EE.UTF-8
    # Only the clock moves on: files keep the times they really get, and timeouts run true.
    export LD_PRELOAD=$faketime_library FAKETIME=+398d NO_FAKE_STAT=1 FAKETIME_DONT_FAKE_MONOTONIC=1
    build_all second "$scratch/the-second-build-of-this-commit/vantor-solitaire-again"
)
echo "check-reproducible: second build in $((SECONDS - started)) s"

differing=()
mapfile -t names < <(cd "$scratch" && find first second -type f | cut -d/ -f2- | sort -u)
for name in "${names[@]}"; do
    if [ ! -e "$scratch/first/$name" ] || [ ! -e "$scratch/second/$name" ]; then
        echo "DIFFERS: $name was made by one build only"
        differing+=("$name")
    elif ! cmp -s "$scratch/first/$name" "$scratch/second/$name"; then
        echo "DIFFERS: $name"
        [[ $name != *.zip ]] || python3 packaging/zip_differences.py "$scratch/first/$name" "$scratch/second/$name" |
            sed 's/^/    /'
        differing+=("$name")
    fi
done

if [ ${#differing[@]} -eq 0 ]; then
    (cd "$scratch/first" && sha256sum -- "${names[@]}") | tee "$kept/SHA256SUMS"
    echo "PASS: both builds of $commit made the same bytes"
    exit 0
fi
cp -r "$scratch/first" "$scratch/second" "$kept/"
if command -v diffoscope >/dev/null; then
    for name in "${differing[@]}"; do
        [ -e "$scratch/first/$name" ] && [ -e "$scratch/second/$name" ] || continue
        report=$kept/diffoscope-${name//\//-}.txt
        # Disassembling every library of a zip takes long: it stops going deeper after five minutes.
        timeout 900 diffoscope --no-progress --timeout 300 --text "$report" \
            "$kept/first/$name" "$kept/second/$name" >/dev/null 2>&1 || true
        echo "diffoscope on $name (the whole report: $report):"
        head -n 60 "$report" 2>/dev/null || echo "(diffoscope wrote no report)"
    done
fi
fail "the two builds differ in ${differing[*]}; both are kept in build/reproducible/"
