#!/usr/bin/env bash
# ./run.sh [-- game args]   build and start the game
# ./run.sh test              build with sanitizers and run every test
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
if [ "${1:-}" = test ]; then
  cmake --preset debug >/dev/null
  cmake --build --preset debug -j "$jobs"
  ctest --preset debug -j "$jobs"
  exit $?
fi
[ "${1:-}" = "--" ] && shift
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
exec build/release/app/bridal-studio "$@"
