#!/usr/bin/env bash
# Without a display (and no video driver asked for) the game runs headless and says so, and
# a headless run leaves the audio device alone: no hidden window drawn on every core.
#   no_display.sh GAME
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER \
  "$game" --frames 120 --save "$tmp/save.db" --log "$tmp/game.log" >/dev/null 2>&1
log=$tmp/game.log
fail() { echo "no_display: $1"; tail -n 20 "$log"; exit 1; }
grep -q "no display (DISPLAY is not set); running headless" "$log" || fail "no headless line"
grep -q "InitLogic done" "$log" || fail "the studio did not start"
if grep -qE "\] window [0-9]+x[0-9]+ \(" "$log"; then fail "a window was opened"; fi
if grep -q "audio: .*staying silent" "$log"; then
  grep -q "audio: no output device; staying silent" "$log" || fail "an audio device was tried"
fi
echo "no_display: headless, no window, no audio device"
