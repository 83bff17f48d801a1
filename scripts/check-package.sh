#!/usr/bin/env bash
# Builds the Debian package from a clean clone of what is committed, as a packager would
# (dpkg-buildpackage -b -us -uc), and checks it: its version is the project's, lintian reports no
# error and no warning, it lies wholly under /usr, and unpacked it holds what the desktop needs
# and its program starts (tests/install/check_installed.sh). The package and lintian's report are
# kept in build/package/. Needs what scripts/install-deps.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
kept=$source/build/package

fail() {
    echo "FAIL: $*"
    exit 1
}

version=$(sed -n 's/^project(VantorSolitaire VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
app_id=$(sed -n 's/^set(VANTOR_APP_ID \([^ )]*\))/\1/p' CMakeLists.txt)
[ -n "$version" ] && [ -n "$app_id" ] || fail "CMakeLists.txt names no project version or app id"
[ "$(dpkg-parsechangelog -S Version)" = "$version" ] ||
    fail "debian/changelog is at $(dpkg-parsechangelog -S Version), the project at $version"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
rm -rf "$kept"
mkdir -p "$kept"

git clone --quiet "$source" "$scratch/vantor-solitaire"
started=$SECONDS
(cd "$scratch/vantor-solitaire" && dpkg-buildpackage -b -us -uc) >"$kept/build.log" 2>&1 || {
    tail -n 40 "$kept/build.log"
    fail "dpkg-buildpackage (its log is in build/package/build.log)"
}
echo "package built in $((SECONDS - started)) s"

arch=$(dpkg --print-architecture)
deb=$scratch/vantor-solitaire_${version}_$arch.deb
changes=$scratch/vantor-solitaire_${version}_$arch.changes
[ -f "$deb" ] || fail "no $(basename "$deb") was built"
cp "$deb" "$kept/"

started=$SECONDS
status=0
lintian_options=(--fail-on error,warning --display-info)
# The game has no web site to name. AppStream 1.0 (Debian 13) warns of the missing homepage, and
# lintian reports that as a failed validation; tests/install/check_installed.sh validates the
# metadata in the package itself and excuses only that warning. Lintian of Debian 12 knows no
# such tag (nor would it take an override of it).
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    lintian_options+=(--suppress-tags appstream-metadata-validation-failed)
fi
# The .changes brings in the package, its debug symbols and the build record.
lintian "${lintian_options[@]}" "$changes" >"$kept/lintian.txt" 2>&1 || status=$?
sed 's/^/lintian: /' "$kept/lintian.txt"
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
echo "lintian ran in $((SECONDS - started)) s"

outside=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* ]] || fail "the package does not depend on Qt's widgets library: $depends"
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-wayland* ]] || fail "the package does not recommend qt6-wayland"

dpkg-deb -x "$deb" "$scratch/root"
bash tests/install/check_installed.sh "$scratch/root/usr" games /usr/games/vantor-solitaire "$app_id" "$version"
echo "PASS: $(basename "$deb") built, lintian clean, unpacked it holds what the desktop needs and the program starts"
