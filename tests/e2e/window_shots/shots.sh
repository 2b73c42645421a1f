#!/bin/sh
# Screenshots of every window of the game in English and German, at 1280x720 and 720x1280,
# opened by taps a player could make (the scripts next to this file) on a studio past the
# tutorial, into docs/screenshots/window_<name>_<lang>_<size>.png. Shots the other runs of
# tests/e2e/screenshots.sh already make (lang_de_*, research_*, settings_*, ...) are not made
# again: the table below lists only the missing languages and sizes of each window.
#   tests/e2e/window_shots/shots.sh [build/debug/app/bridal-studio] [docs/screenshots]
#                                   [build/debug/tests/e2e/e2e_core_loop]
# ONLY="tip offline" makes just the named rows of the table.
set -eu
HERE=$(dirname "$0")
GAME=${1:-build/debug/app/bridal-studio}
OUT=${2:-docs/screenshots}
BIN=${3:-$(dirname "$GAME")/../tests/e2e/e2e_core_loop}
SEED=$HERE/../../game/ui/ResearchRun/seed.json
# A sanitizer build reports the GL driver's own allocations at exit: not ours.
export LSAN_OPTIONS="suppressions=$HERE/../../lsan.supp:print_suppressions=0"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"
"$GAME" --save "$TMP/seed.db" --import-save "$SEED" --log "$TMP/seed.log" >/dev/null 2>&1

# shot NAME WINDOW LANG SIZE SAVE FRAMES [game options...]: one start of the game on a copy
# of the seed save (SAVE=seed), on one played once just now (SAVE=played: the absence is then
# counted from its stamp) or on a new one (SAVE=fresh), playing window_shots/NAME_SIZE.script
# or else NAME.script when there is one, the last of FRAMES frames kept if WINDOW is open then.
shot() {
    name=$1 window=$2 lang=$3 size=$4 save=$5 frames=$6
    shift 6
    w=${size%x*}
    h=${size#*x}
    d="$TMP/${name}_${lang}_$size"
    mkdir -p "$d"
    [ "$save" = fresh ] || cp "$TMP/seed.db" "$d/save.db"
    [ "$save" = played ] &&
        "$GAME" --headless --frames 5 --save "$d/save.db" --log "$d/played.log" >/dev/null 2>&1
    set -- "$@" --lang "$lang" --width "$w" --height "$h"
    [ "$h" -gt "$w" ] && set -- "$@" --portrait  # the game turns a tall size wide without it
    if [ -f "$HERE/${name}_$size.script" ]; then
        set -- "$@" --script "$HERE/${name}_$size.script"
    elif [ -f "$HERE/$name.script" ]; then
        set -- "$@" --script "$HERE/$name.script"
    fi
    file="$OUT/window_${name}_${lang}_$size.png"
    if ! "$GAME" "$@" --save "$d/save.db" --log "$d/game.log" --frames "$frames" \
        --screenshot "$d/shot.png" --ui-dump "$d/ui.json" >"$d/out.txt" 2>&1; then
        echo "$file: the game failed, see below" >&2
        tail -20 "$d/game.log" "$d/out.txt" >&2
        return 1
    fi
    # A tap that found nothing to press leaves the window shut: no picture of the wrong one.
    if ! grep -q "\"name\": \"$window\"" "$d/ui.json"; then
        echo "$file: $window did not open, see below" >&2
        grep -i 'script\|target' "$d/game.log" | tail -5 >&2
        return 1
    fi
    cp "$d/shot.png" "$file"
}

# Each row: shot name, the window it shows, save, frames, the language_size pairs to make,
# then extra game options.
# The HUD (MainWindow with TopDataWindow) alone; the windows of the bottom bar and the top bar;
# the areas of the studio; the loading screen; the first tutorial hint on a new save; the
# welcome back after two hours away.
L3="en_1280x720 en_720x1280 de_1280x720"  # German portrait is lang_de_<window>.png
L4="en_1280x720 en_720x1280 de_1280x720 de_720x1280"
LD="de_1280x720"  # English both ways and German portrait exist under other names
LG="de_1280x720 de_720x1280"  # English: guide_first_hint_*.png
while read -r name window save frames pairs opts; do
    case " ${ONLY:-$name} " in *" $name "*) ;; *) continue ;; esac
    pairs=$(eval echo "\$$pairs")
    for p in $pairs; do
        # shellcheck disable=SC2086 # opts are options or none
        shot "$name" "$window" "${p%_*}" "${p#*_}" "$save" "$frames" $opts &
    done
    wait
done <<EOF
hud MainWindow seed 300 L3
spin SpinWindow seed 360 L3
shop ShopWindow seed 360 L3
mission MissionWindow seed 360 L3
doublerv DoubleRVWindow seed 360 L3
notads NotAdsWindow seed 390 L3
tipjar TipJarWindow seed 360 L3
iapwait IAPWaitWindow seed 400 L4
freereward FreeRewardWindow seed 360 L4
flyreward FlyRewardWindow seed 560 L4 --time-scale 15
tip OVMsgTipWindow seed 345 L4
busy WorkingTipWindow seed 500 L4
offline OfflineWindow played 300 L4 --clock-offset 7200
world WorldWindow seed 360 LD
settings SettingWindow seed 360 LD
research ResearchWindow seed 360 LD
research_detail ResearchDetailWindow seed 400 LD
room_upgrade RoomUpgradeWindow seed 360 LD
vault VaultUpgradeWindow seed 420 LD
build_countdown BuildWindow seed 400 LD
loading LoadingWindow seed 20 LD
guide GuideWindow fresh 400 LG
EOF

# The rating prompt opens only at a photo floor rank the floors never reach; the core-loop
# run opens it directly (its German portrait is lang_de_rate.png).
rate_shots() {
    if [ ! -x "$BIN" ]; then
        echo "no $BIN: the rating window is left out" >&2
        return
    fi
    for p in $L3; do
        lang=${p%_*} size=${p#*_}
        "$BIN" --windowed --width "${size%x*}" --height "${size#*x}" --lang "$lang" \
            --save "$TMP/rate_$p/save.db" --shots "$TMP/rate_$p" >/dev/null 2>&1 &&
            cp "$TMP/rate_$p/rate_$lang.png" "$OUT/window_rate_${lang}_$size.png" &
    done
    wait
}
case " ${ONLY:-rate} " in *" rate "*) rate_shots ;; esac
