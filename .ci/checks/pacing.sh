#!/usr/bin/env bash
# Pacing: an hour of the real game played headless by the greedy player on seeds 1 and 2 (side
# by side, one core each); fails when one of the early-game checks (first upgrade, something
# new every minute, first room, countdown lengths) fails on either seed. Uses the debug build
# the tests made (about 18 s on two cores); without one, builds just the player in a lean
# release tree.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ -f build/debug/build.ninja ]; then
  cmake --build build/debug --target bridal-player -j2 >/dev/null
  player=build/debug/tools/player/bridal-player
else
  cmake -S . -B build/pacing -G Ninja -DCMAKE_BUILD_TYPE=Release -DBS_BUILD_TESTS=OFF \
    -DBS_BUILD_BENCH=OFF >/dev/null
  cmake --build build/pacing --target bridal-player -j2 >/dev/null
  player=build/pacing/tools/player/bridal-player
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
start=$(date +%s)
pids=()
for seed in 1 2; do
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    "$player" --hours 1 --strategy greedy --seed "$seed" --out "$out/seed$seed" \
    >"$out/seed$seed.log" 2>&1 &
  pids+=($!)
done
status=0
for i in 0 1; do
  wait "${pids[$i]}" || status=1
done
echo "pacing: $(($(date +%s) - start)) s for the hour on seeds 1 and 2"
for seed in 1 2; do
  sed "s/^/seed $seed: /" "$out/seed$seed.log" | grep -Ev '^seed [12]: \[' || true
  if [ "$status" -ne 0 ] || ! grep -Eq '"early_game_pass": ?true' "$out/seed$seed/summary.json"; then
    echo "pacing: an early-game check failed on seed $seed (see the lines above)"
    exit 1
  fi
done
echo "pacing: early-game checks hold on seeds 1 and 2"
