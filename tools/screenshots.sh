#!/usr/bin/env bash
# Refreshes docs/screenshots/: the studio as a player sees it. Each picture is a second start
# on a fresh save (the first start plays the tutorial), rendered offscreen; a few use an input
# script to pan and zoom the camera like a player would.
#   tools/screenshots.sh [path/to/bridal-studio]   (default: the release build)
set -euo pipefail
cd "$(dirname "$0")/.."
app=${1:-build/release/app/bridal-studio}
out=docs/screenshots
[ -x "$app" ] || { echo "no game at $app: build it first (cmake --build --preset release)"; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
shop='@Pool/Factory_1(Clone)'

# shot NAME FRAMES SCRIPT [game options...]; TIPS=n before it puts n tips in the jar.
shot() {
    local name=$1 frames=$2 script=$3
    shift 3
    local save="$work/$name.db"
    "$app" --headless --frames 5 --save "$save" --log "$work/$name-first.log" >/dev/null 2>&1
    if [ -n "${TIPS:-}" ]; then
        command -v sqlite3 >/dev/null || { echo "$name: sqlite3 is needed to fill the jar"; return 1; }
        sqlite3 "$save" "INSERT OR REPLACE INTO prefs VALUES ('FACTORY_TIPS_1', 1, $TIPS)"
    fi
    local args=(--save "$save" --log "$work/$name.log" --screenshot "$out/$name.png" --frames "$frames")
    if [ -n "$script" ]; then
        printf '%s\n' "$script" > "$work/$name.script"
        args+=(--script "$work/$name.script")
    fi
    if ! "$app" "${args[@]}" "$@" >/dev/null 2>&1; then
        echo "$name: the game failed, see $work/$name.log"
        cp "$work/$name.log" "$out/$name.failed.log" || true
        return 1
    fi
    echo "$out/$name.png"
}

shot default 360 ""
shot zoomed 420 "4.0 wheel 1
4.2 wheel 1
4.4 wheel 1"
shot portrait 360 "" --portrait
# The photo floors at the back: the locked ones carry their lock and build markers.
shot locked 420 "4.0 drag $shop/PhotographArea/PhotoStudio_2/ClickArea 640 300 0.5"
# The tip jar by the exit with the gems of 17 couples.
TIPS=17 shot tipjar 420 "4.0 drag $shop/ReceptionArea/MoneyTip/ClickArea 500 330 0.5
5.0 wheel 1
5.2 wheel 1
5.4 wheel 1"
# Every service pays with a floating label over its area; the game runs fast so several have
# paid by the last frame (a receptionist's payment shows at frame 1120).
shot labels ${LABEL_FRAME:-1120} "17.0 drag $shop/ReceptionArea/ClickArea 640 360 0.5
18.0 wheel 1" --time-scale 3
