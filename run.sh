#!/usr/bin/env bash
# ./run.sh [-- game args]   build and start the game
# ./run.sh test              build with sanitizers and run every test
# ./run.sh web               build the web version and serve it on this machine
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
if [ "${1:-}" = web ]; then
  tools/web-build.sh --target web
  exec tools/web-serve.sh build/web/app "${2:-8080}"
fi
if [ "${1:-}" = test ]; then
  # A first build is a clean one: batched (unity) compiles halve it. Later builds keep what the
  # build folder has; BS_UNITY_BUILD=ON|OFF decides explicitly.
  unity=()
  if [ -n "${BS_UNITY_BUILD:-}" ]; then
    unity=(-DBS_UNITY_BUILD="$BS_UNITY_BUILD")
  elif [ ! -f build/debug/CMakeCache.txt ]; then
    unity=(-DBS_UNITY_BUILD=ON)
  fi
  cmake --preset debug "${unity[@]}" >/dev/null
  cmake --build --preset debug -j "$jobs"
  ctest --preset debug -j "$jobs"
  exit $?
fi
[ "${1:-}" = "--" ] && shift
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
exec build/release/app/bridal-studio "$@"
