#!/usr/bin/env bash
# Refreshes docs/screenshots/: the studio as a player sees it. Each picture is a second start
# on a fresh save (the first start plays the tutorial), rendered offscreen; a few use an input
# script to pan and zoom the camera like a player would.
#   tools/screenshots.sh [path/to/bridal-studio] [NAME...]   (default: the release build, every
#   picture; names pick some: default zoomed portrait locked countdown tipjar flyreward labels)
set -euo pipefail
cd "$(dirname "$0")/.."
app=${1:-build/release/app/bridal-studio}
shift || true
only=" $* "
out=docs/screenshots
[ -x "$app" ] || { echo "no game at $app: build it first (cmake --build --preset release)"; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
shop='@Pool/Factory_1(Clone)'

# shot NAME FRAMES SCRIPT [game options...]; TIPS=n before it puts n tips in the jar.
# GOLD=n puts n cash in the first shop's wallet. Every run uses one seed, so a refresh replays
# the same studio.
wanted() { [ "$only" = "  " ] || [[ "$only" == *" $1 "* ]]; }
shot() {
    local name=$1 frames=$2 script=$3
    shift 3
    wanted "$name" || return 0
    local save="$work/$name.db"
    rm -f "$save"*
    "$app" --headless --frames 5 --seed 7 --save "$save" --log "$work/$name-first.log" >/dev/null 2>&1
    if [ -n "${TIPS:-}${GOLD:-}" ]; then
        command -v sqlite3 >/dev/null || { echo "$name: sqlite3 is needed to fill the save"; return 1; }
        [ -z "${TIPS:-}" ] || sqlite3 "$save" "INSERT OR REPLACE INTO prefs VALUES ('FACTORY_TIPS_1', 1, $TIPS)"
        [ -z "${GOLD:-}" ] || sqlite3 "$save" "UPDATE prefs SET value='$GOLD' WHERE key='1_Gold'"
    fi
    local args=(--seed 7 --save "$save" --log "$work/$name.log" --screenshot "$out/$name.png" --frames "$frames")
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
# A build under way: the marker's countdown ring and texts (the shop gets the cash to pay).
GOLD=100000 shot countdown 600 "4.0 tap $shop/MakeupArea/PowderRoom_1/ClickArea
5.0 tap @Win_BuildWindow/Root/btnBuild
6.0 tap @Win_BuildWindow/Root/btnClose
7.0 drag $shop/MakeupArea/PowderRoom_1/ClickArea 640 360 0.5"
# A minute into play the flying reward drifts in over the studio (the game runs three times as
# fast; the reward itself moves on real time).
shot flyreward 1600 "" --time-scale 3
# Every service pays with a floating label over its area; the game runs fast so several have
# paid by the last frame. A label shows for 2 s only: the picture is taken again a little later
# until one of the labels' gold letters is on it (the top and bottom bars left out).
label_pixels() {
    convert "$1" -crop 1280x530+0+95 +repage -fuzz 4% -fill black +opaque '#FFE066' \
        -fill white -opaque '#FFE066' -format '%[fx:round(mean*w*h)]' info:
}
if wanted labels; then
    command -v convert >/dev/null || { echo "labels: ImageMagick's convert is needed"; exit 1; }
    frame=${LABEL_FRAME:-1300}
    for try in $(seq 1 12); do
        shot labels "$frame" "17.0 drag $shop/ReceptionArea/ClickArea 640 360 0.5
18.0 wheel 1" --time-scale 3 >/dev/null
        px=$(label_pixels "$out/labels.png")
        if [ "$px" -ge 40 ]; then
            echo "$out/labels.png (frame $frame)"
            break
        fi
        [ "$try" -lt 12 ] || { echo "labels: no floating label on screen up to frame $frame"; exit 1; }
        frame=$((frame + 30))  # 0.5 s at three times the speed: a label shows 2 s
    done
fi
