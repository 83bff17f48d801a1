#!/usr/bin/env bash
# Installs the build into a scratch prefix, as `cmake --install --prefix ~/.local` would, and checks
# what a desktop needs from it (check_installed.sh).
#
# Usage: install_and_check.sh CMAKE BUILD-DIR APP-ID VERSION
set -euo pipefail

cmake=$1
build=$2
app_id=$3
version=$4

scratch=$(mktemp -d)
# An install writes its list of files into the build folder; keep whatever list a real install left.
manifest=$build/install_manifest.txt
had_manifest=0
if [ -f "$manifest" ]; then
    cp -p "$manifest" "$scratch/manifest"
    had_manifest=1
fi
finish() {
    if [ "$had_manifest" -eq 1 ]; then
        cp -p "$scratch/manifest" "$manifest"
    else
        rm -f "$manifest"
    fi
    rm -rf "$scratch"
}
trap finish EXIT

prefix=$scratch/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" || {
    cat "$scratch/install.log"
    echo "FAIL: cmake --install"
    exit 1
}

# The program lands in the prefix's bin, which the PATH names, so the menu entry starts it by name.
bash "$(dirname "$0")/check_installed.sh" "$prefix" bin vantor-solitaire "$app_id" "$version"
echo "PASS: installed into a scratch prefix, both entries valid, the program starts"
