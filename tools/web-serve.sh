#!/usr/bin/env bash
# tools/web-serve.sh [DIR] [PORT]: serves the built page (default build/web/app) on this
# machine only and prints its address. Ctrl-C stops it.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build/web/app}"
port="${2:-${PORT:-8080}}"
if [ ! -f "$dir/index.html" ] || [ ! -f "$dir/bridal-studio.wasm" ]; then
  echo "web-serve: no built page in $dir (run tools/web-build.sh)" >&2
  exit 1
fi
echo "Play in a browser: http://127.0.0.1:$port/   (Ctrl-C stops the server)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$dir" "$port"
