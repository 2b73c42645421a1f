#!/usr/bin/env bash
# Every benchmark program once, each benchmark at a minimal time and the long game stretches
# shortened (BS_BENCH_QUICK): a benchmark that crashes, or whose setup came out empty, fails
# the run. A release build: the release tree when one is configured, else the package
# check's tree (same options, benchmarks added), so the package check after this one
# compiles nothing of the game again.
set -euo pipefail
cd "$(dirname "$0")/../.."

dir=${BENCH_BUILD_DIR:-build/release}
start=$(date +%s)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  dir=build/package
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBS_BUILD_TESTS=OFF \
    -DBS_BUILD_BENCH=ON -DBS_UNITY_BUILD=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
fi
targets=()
for src in bench/*.cpp; do targets+=("bench_$(basename "$src" .cpp)"); done
cmake --build "$dir" --target "${targets[@]}" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" >/dev/null
built=$(date +%s)

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy BS_BENCH_QUICK=1
failed=0
for t in "${targets[@]}"; do
  out=$(mktemp)
  if ! "$dir/bench/$t" --benchmark_min_time=0.01 --benchmark_color=false >"$out" 2>&1; then
    echo "bench: $t failed" >&2
    tail -n 20 "$out" >&2
    failed=1
  fi
  rm -f "$out"
done
echo "bench: ${#targets[@]} programs, build $((built - start)) s, runs $(($(date +%s) - built)) s"
exit "$failed"
