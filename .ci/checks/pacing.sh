#!/usr/bin/env bash
# Pacing: an hour of the real game played headless by the greedy player; fails when one of
# the early-game checks (first upgrade, something new every minute, first room, countdown
# lengths) fails. Uses the debug build the tests made (about 15 s on two cores); without one,
# builds just the player in a lean release tree.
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
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  "$player" --hours 1 --strategy greedy --seed 1 --out "$out"
echo "pacing: $(($(date +%s) - start)) s for the hour"
if ! grep -Eq '"early_game_pass": ?true' "$out/summary.json"; then
  echo "pacing: an early-game check failed (see the lines above)"
  exit 1
fi
echo "pacing: early-game checks hold"
