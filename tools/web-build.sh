#!/usr/bin/env bash
# Builds the web version: the libraries from Debian's sources (tools/web-deps.sh, cached), then
# `cmake --preset web` and the page in build/web/app/. Extra arguments go to the build
# (e.g. --target unit_tests).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/web-deps.sh
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
cmake --preset web >/dev/null
cmake --build --preset web -j "${BS_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}" "$@"
