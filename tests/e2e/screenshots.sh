#!/bin/sh
# Screenshots of the upgrade windows from the core-loop run, at 1280x720 and 720x1280, into
# docs/screenshots/ (or the folder given second).
#   tests/e2e/screenshots.sh [build/debug/tests/e2e/e2e_core_loop] [docs/screenshots]
set -eu
BIN=${1:-build/debug/tests/e2e/e2e_core_loop}
OUT=${2:-docs/screenshots}
# A sanitizer build reports the GL driver's own allocations at exit: not ours.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/../lsan.supp:print_suppressions=0"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"
for size in 1280x720 720x1280; do
    w=${size%x*}
    h=${size#*x}
    SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy \
        "$BIN" --windowed --width "$w" --height "$h" --save "$TMP/$size/save.db" --shots "$TMP/$size"
    for shot in room_upgrade room_rankup build_countdown vault world loading; do
        cp "$TMP/$size/$shot.png" "$OUT/${shot}_$size.png"
    done
done
# Room for longer languages and CJK glyphs: the same run in two test languages, portrait.
for lang in de cjk; do
    SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy \
        "$BIN" --windowed --width 720 --height 1280 --pseudo "$lang" \
        --save "$TMP/$lang/save.db" --shots "$TMP/$lang"
    for shot in room_upgrade build_countdown world; do
        cp "$TMP/$lang/${shot}_$lang.png" "$OUT/${shot}_720x1280_$lang.png"
    done
done
# The translations: the run in German, Chinese and Thai (portrait), with the HUD and the
# windows the language pass adds; the first tutorial hint in the other scripts' languages.
for lang in de zh-Hans th; do
    SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy \
        "$BIN" --windowed --width 720 --height 1280 --lang "$lang" \
        --save "$TMP/$lang/save.db" --shots "$TMP/$lang"
    for shot in hud shop mission spin doublerv notads tipjar rate room_upgrade build_countdown \
        vault world loading; do
        cp "$TMP/$lang/${shot}_$lang.png" "$OUT/lang_${lang}_${shot}.png"
    done
done
APP=$(dirname "$BIN")/../../app/bridal-studio
for lang in ko ja zh-Hant ru vi tr; do
    mkdir -p "$TMP/guide_$lang"
    SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy \
        "$APP" --lang "$lang" --save "$TMP/guide_$lang/save.db" --portrait --frames 400 \
        --screenshot "$OUT/lang_${lang}_guide.png"
done
