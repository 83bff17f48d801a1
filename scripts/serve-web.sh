#!/usr/bin/env bash
# Serves the game for the browser, as `cmake --workflow --preset web` built it, on this machine
# only (127.0.0.1), as a static host should (scripts/lib/web_server.py: the precompressed copies
# the browser takes, the program as application/wasm), and prints the address to open. Ctrl+C
# stops it.
#
# Usage: scripts/serve-web.sh [PORT]   (8000 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."

folder=$(find build/web -mindepth 1 -maxdepth 1 -type d -name 'vantor-solitaire-*-web' 2>/dev/null | head -n 1)
[ -n "$folder" ] && [ -f "$folder/index.html" ] ||
  { echo "serve-web: no game in build/web: run cmake --workflow --preset web first" >&2; exit 1; }
port=${1:-8000}
[[ $port =~ ^[0-9]+$ ]] || { echo "usage: scripts/serve-web.sh [PORT]" >&2; exit 2; }
echo "Vantor Solitaire II: open http://127.0.0.1:$port/ in a browser (Ctrl+C stops the server)"
exec python3 scripts/lib/web_server.py "$folder" "$port"
