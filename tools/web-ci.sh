#!/usr/bin/env bash
# The web version's CI job: build it (libraries from Debian's sources, cached in
# BS_WEB_DEPS), run the unit tests under node and the browser test in Debian's Chromium with
# playwright-core from npm. Prints its wall and CPU time at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
export DEBIAN_FRONTEND=noninteractive
export NODE_PATH=/usr/share/nodejs
cache="${BS_WEB_DEPS:-$HOME/.cache/bridal-studio/web}"
start=$(date +%s)
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi

# The browser test's tools: Chromium and npm from Debian, playwright-core from npm (once).
need=()
for p in chromium; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
command -v npm >/dev/null || need+=(npm)
if [ ${#need[@]} -gt 0 ]; then
  echo "web-ci: installing ${need[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
node_dir="$cache/node"
if [ ! -f "$node_dir/node_modules/playwright-core/package.json" ]; then
  mkdir -p "$node_dir"
  (cd "$node_dir" && npm install --no-audit --no-fund --silent playwright-core@1.66 >/dev/null)
fi

echo "== web build"
tools/web-build.sh >/dev/null
built=$(date +%s)

echo "== unit tests under node"
ctest --preset web -j "$(nproc 2>/dev/null || echo 2)"
# The tests that cannot run in WebAssembly skip themselves; say which.
grep -ah "SKIPPED \].*\." build/web/Testing/Temporary/LastTest.log | sed 's/\x1b\[[0-9;]*m//g' |
  sed -n 's/.*SKIPPED \] *\([A-Za-z0-9_.]*\).*/\1/p' | sort -u |
  sed 's/^/web-ci: skipped on the web (fork() or time-zone rules): /'

echo "== browser test (Chromium, phone-sized portrait page)"
port=$((20000 + RANDOM % 20000))
python3 -m http.server --bind 127.0.0.1 --directory build/web/app "$port" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then break; fi
  sleep 0.1
done
NODE_PATH="$node_dir/node_modules" node web/test/browser-test.mjs "http://127.0.0.1:$port/index.html"
kill "$server" 2>/dev/null || true

end=$(date +%s)
echo "web-ci: done in $((end - start)) s wall (build $((built - start)) s)"
times
