#!/usr/bin/env bash
# clang-tidy over engine/, game/, app/ and the CI tools with the checked-in .clang-tidy, on a
# compile database of its own: clang cannot read g++'s precompiled headers, so this build dir
# has them off. Only configured, never built (no generated headers are needed). The targets
# are checked in unity batches, a folder a batch: each header is parsed once a folder rather
# than once a file, a quarter of the work, and a finding still names its .cpp and line.
# The batches include .cpp files on purpose, so bugprone-suspicious-include is off there and
# a grep keeps that rule for the sources. The tests, benchmarks and asset generators are left
# out and a few costly checks are off (see .clang-tidy). About 130-200 CPU seconds (755 file by
# file).
set -euo pipefail
cd "$(dirname "$0")/../.."
for tool in clang-tidy run-clang-tidy clang++; do
  command -v "$tool" >/dev/null || { echo "$tool missing"; exit 1; }
done
if git grep -nE '^\s*#\s*include\s*[<"][^>"]+\.(c|cc|cpp|cxx)[>"]' -- engine game app tools; then
  echo "tidy: a source includes a .cpp file [bugprone-suspicious-include]"
  exit 1
fi
dir=build/tidy
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DBS_SANITIZE=OFF -DBS_UNITY_BUILD=ON \
  -DBS_UNITY_BATCH=1000 >/dev/null
jobs=${TIDY_JOBS:-$(nproc)}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The tools CI runs (tablecheck, uicheck) are checked; the asset generators are not. Files a
# target keeps out of its batches are checked on their own.
checked="(engine|game|app|tools/tablecheck|tools/uicheck)"
if ! run-clang-tidy -p "$dir" -j "$jobs" -quiet -checks=-bugprone-suspicious-include \
  "$PWD/$dir/$checked/.*/Unity/|$PWD/$checked/" >"$log" 2>&1; then
  grep -E "(warning|error):" "$log" | sed 's/\x1b\[[0-9;]*m//g' | sort -u
  echo "tidy: findings above (checks and the reasons for those left out: .clang-tidy)"
  exit 1
fi
echo "tidy: clean"
