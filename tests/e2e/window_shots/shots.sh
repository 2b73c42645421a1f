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
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=dummy
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"
"$GAME" --save "$TMP/seed.db" --import-save "$SEED" --log "$TMP/seed.log" >/dev/null 2>&1

# keep SHOT FILE: the picture without its alpha channel (a quarter smaller), where ImageMagick is.
keep() {
    if command -v convert >/dev/null 2>&1; then
        convert "$1" -strip PNG24:"$2"
    else
        cp "$1" "$2"
    fi
}

# shot NAME WINDOW LANG SIZE SAVE FRAMES [game options...]: one start of the game on a copy
# of the seed save (SAVE=seed), on one played once just now (SAVE=played: the absence is then
# counted from its stamp) or on a new one (SAVE=fresh). With window_shots/NAME.script the script's
# "shot window" is kept (it waits for what it taps, so a slow machine only takes longer), else
# the last of FRAMES frames; either only if WINDOW is open when the game ends.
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
    if [ -f "$HERE/$name.script" ]; then
        set -- "$@" --script "$HERE/$name.script" --shots "$d" --seconds 300
    else
        set -- "$@" --screenshot "$d/window.png" --frames "$frames"
    fi
    file="$OUT/window_${name}_${lang}_$size.png"
    if ! "$GAME" "$@" --save "$d/save.db" --log "$d/game.log" --ui-dump "$d/ui.json" \
        >"$d/out.txt" 2>&1; then
        echo "$file: the game failed, see below" >&2
        tail -20 "$d/game.log" "$d/out.txt" >&2
        return 1
    fi
    # A tap that found nothing to press leaves the window shut: no picture of the wrong one.
    if [ ! -f "$d/window.png" ] || ! grep -q "\"name\": \"$window\"" "$d/ui.json"; then
        echo "$file: $window did not open, see below" >&2
        grep -i 'script\|target' "$d/game.log" | tail -5 >&2
        return 1
    fi
    keep "$d/window.png" "$file"
}

# Each row: shot name, the window it shows, save, frames (without a script), the language_size
# pairs to make, then extra game options.
# The HUD (MainWindow with TopDataWindow) alone; the windows of the bottom bar and the top bar;
# the areas of the studio; the loading screen; the first tutorial hint on a new save; the
# welcome back after two hours away.
L3="en_1280x720 en_720x1280 de_1280x720"  # German portrait is lang_de_<window>.png
pairs_of() {
    case $1 in
        L3) echo "$L3" ;;
        L4) echo "en_1280x720 en_720x1280 de_1280x720 de_720x1280" ;;
        LD) echo "de_1280x720" ;;  # English both ways and German portrait exist already
        LG) echo "de_1280x720 de_720x1280" ;;  # English: guide_first_hint_*.png
    esac
}
while read -r name window save frames pairs opts; do
    case " ${ONLY:-$name} " in *" $name "*) ;; *) continue ;; esac
    for p in $(pairs_of "$pairs"); do
        # shellcheck disable=SC2086 # opts are options or none
        shot "$name" "$window" "${p%_*}" "${p#*_}" "$save" "$frames" $opts &
    done
    wait
done <<EOF
hud MainWindow seed - L3
spin SpinWindow seed - L3
shop ShopWindow seed - L3
mission MissionWindow seed - L3
doublerv DoubleRVWindow seed - L3
notads NotAdsWindow seed - L3
tipjar TipJarWindow seed - L3
iapwait IAPWaitWindow seed - L4
freereward FreeRewardWindow seed - L4
flyreward FlyRewardWindow seed - L4 --time-scale 15
tip OVMsgTipWindow seed - L4
busy WorkingTipWindow seed - L4
offline OfflineWindow played - L4 --clock-offset 7200
world WorldWindow seed - LD
settings SettingWindow seed - LD
research ResearchWindow seed - LD
research_detail ResearchDetailWindow seed - LD
room_upgrade RoomUpgradeWindow seed - LD
vault VaultUpgradeWindow seed - LD
build_countdown BuildWindow seed - LD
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
        (
            "$BIN" --windowed --width "${size%x*}" --height "${size#*x}" --lang "$lang" \
                --save "$TMP/rate_$p/save.db" --shots "$TMP/rate_$p" >"$TMP/rate_$p.txt" 2>&1 ||
                grep FAILED "$TMP/rate_$p.txt" >&2
            if [ -f "$TMP/rate_$p/rate_$lang.png" ]; then
                keep "$TMP/rate_$p/rate_$lang.png" "$OUT/window_rate_${lang}_$size.png"
            else
                echo "window_rate_${lang}_$size.png: the core-loop run took no shot" >&2
            fi
        ) &
    done
    wait
}
case " ${ONLY:-rate} " in *" rate "*) rate_shots ;; esac
