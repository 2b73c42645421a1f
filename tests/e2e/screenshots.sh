#!/bin/sh
# Screenshots into docs/screenshots/ (or the folder given second), at 1280x720 and 720x1280:
# the upgrade windows from the core-loop run, and three steps of the first-run tutorial (the
# spotlight on the wedding area's unlock marker, the build window's skip, the mission collect)
# from the shot lines of tests/e2e/scripts/tutorial.script.
#   tests/e2e/screenshots.sh [--lang L] [build/debug/tests/e2e/e2e_core_loop] [docs/screenshots]
# --lang L takes the tutorial's shots with the game started in language L (the game's --lang),
# named with "_L" at the end; the core-loop shots, which have no language of their own, are
# then left as they are. GAME= names the game program (default: beside the core-loop run's
# build, app/bridal-studio).
set -eu
LANG_CODE=
if [ "${1:-}" = "--lang" ]; then
    LANG_CODE=${2:?--lang needs a language}
    shift 2
fi
BIN=${1:-build/debug/tests/e2e/e2e_core_loop}
OUT=${2:-docs/screenshots}
GAME=${GAME:-$(dirname "$BIN")/../../app/bridal-studio}
HERE=$(cd "$(dirname "$0")" && pwd)
# A sanitizer build reports the GL driver's own allocations at exit: not ours.
export LSAN_OPTIONS="suppressions=$HERE/../lsan.supp:print_suppressions=0"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"

if [ -z "$LANG_CODE" ]; then
    for size in 1280x720 720x1280; do
        w=${size%x*}
        h=${size#*x}
        "$BIN" --windowed --width "$w" --height "$h" --save "$TMP/$size/save.db" --shots "$TMP/$size"
        for shot in room_upgrade room_rankup build_countdown vault world loading; do
            cp "$TMP/$size/$shot.png" "$OUT/${shot}_$size.png"
        done
    done
    # Room for longer languages and CJK glyphs: the same run in two test languages, portrait.
    for lang in de cjk; do
        "$BIN" --windowed --width 720 --height 1280 --pseudo "$lang" \
            --save "$TMP/$lang/save.db" --shots "$TMP/$lang"
        for shot in room_upgrade build_countdown world; do
            cp "$TMP/$lang/${shot}_$lang.png" "$OUT/${shot}_720x1280_$lang.png"
        done
    done
fi

# The tutorial, played by its script on a fresh save (at four times the game's speed, as the
# CTest run plays it); each shot is taken the moment before the tap it shows.
suffix=${LANG_CODE:+_$LANG_CODE}
for size in 1280x720 720x1280; do
    w=${size%x*}
    h=${size#*x}
    dir="$TMP/tutorial_$size"
    set -- --width "$w" --height "$h" --seconds 900 --time-scale 4 --save "$dir/save.db" \
        --log "$dir/game.log" --script "$HERE/scripts/tutorial.script" --shots "$dir"
    if [ -n "$LANG_CODE" ]; then set -- "$@" --lang "$LANG_CODE"; fi
    "$GAME" "$@"
    if grep -q "lands on\|the script stops" "$dir/game.log"; then
        echo "screenshots.sh: the tutorial script went astray at $size:" >&2
        grep "lands on\|the script stops" "$dir/game.log" >&2
        exit 1
    fi
    for shot in tutorial_wedding_marker tutorial_build_skip tutorial_mission_collect; do
        cp "$dir/$shot.png" "$OUT/${shot}_$size$suffix.png"
    done
done
