#!/bin/sh
# Screenshots into docs/screenshots/ (or the folder given second), at 1280x720 and 720x1280: the
# upgrade windows from the core-loop run; the settings and research windows from the game itself
# played by scripted taps; the translations; and three steps of the first-run tutorial (the
# spotlight on the wedding area's unlock marker, the build window's skip, the mission collect)
# from the shot lines of tests/e2e/scripts/tutorial.script.
#   tests/e2e/screenshots.sh [--lang L] [build/debug/tests/e2e/e2e_core_loop] [docs/screenshots]
#                            [build/debug/app/bridal-studio]
# --lang L takes only the tutorial's shots, with the game started in language L (the game's
# --lang), named with "_L" at the end.
set -eu
LANG_CODE=
if [ "${1:-}" = "--lang" ]; then
    LANG_CODE=${2:?--lang needs a language}
    shift 2
fi
BIN=${1:-build/debug/tests/e2e/e2e_core_loop}
OUT=${2:-docs/screenshots}
GAME=${3:-${GAME:-$(dirname "$BIN")/../../app/bridal-studio}}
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
        SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy \
            "$BIN" --windowed --width "$w" --height "$h" --save "$TMP/$size/save.db" --shots "$TMP/$size"
        for shot in room_upgrade room_rankup build_countdown vault world loading; do
            cp "$TMP/$size/$shot.png" "$OUT/${shot}_$size.png"
        done
    done
    # Room for longer languages and CJK glyphs: the same run in two test languages, portrait
    # (pseudo texts, not German or Chinese: named _pseudo_de and _pseudo_cjk).
    for lang in de cjk; do
        SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy \
            "$BIN" --windowed --width 720 --height 1280 --pseudo "$lang" \
            --save "$TMP/$lang/save.db" --shots "$TMP/$lang"
        for shot in room_upgrade build_countdown world; do
            cp "$TMP/$lang/${shot}_$lang.png" "$OUT/${shot}_720x1280_pseudo_$lang.png"
        done
    done
    # The settings, opened from the HUD's gear in the game itself (a second start on a fresh save),
    # and the HUD once the numbers are switched to scientific.
    settings_shot() {  # name width height cash taps...
        name=$1 w=$2 h=$3 cash=$4
        shift 4
        d="$TMP/$name"
        mkdir -p "$d"
        printf '%s\n' "$@" > "$d/taps.txt"
        "$GAME" --headless --frames 5 --save "$d/save.db" --log "$d/first.log" >/dev/null 2>&1
        # Cash of a studio that has been played a while, so the amounts have units to show.
        sqlite3 "$d/save.db" "UPDATE prefs SET value = '$cash' WHERE key = '1_Gold'"
        portrait=""
        [ "$h" -gt "$w" ] && portrait=--portrait  # as the tall size asks
        SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy \
            "$GAME" --width "$w" --height "$h" $portrait --save "$d/save.db" --log "$d/game.log" \
            --script "$d/taps.txt" --screenshot "$OUT/$name.png" --frames 420 \
            ${SHOT_LANG:+--lang "$SHOT_LANG"} >/dev/null 2>&1
    }
    gear="4.0 tap @Win_MainWindow/Root/btnSetting"
    for size in 1280x720 720x1280; do
        w=${size%x*}
        h=${size#*x}
        settings_shot "settings_$size" "$w" "$h" 5400 "$gear"
        settings_shot "hud_scientific_$size" "$w" "$h" 5400 "$gear" \
            "4.6 tap @Win_SettingWindow/Root/Notation/btnScientific" \
            "4.9 tap @Win_SettingWindow/Root/btnClose"
    done
    # The import: the save folder's files, then the confirmation before the game is replaced.
    settings_shot settings_import_720x1280 720 1280 5400 "$gear" \
        "4.6 tap @Win_SettingWindow/Root/Save/btnExport" \
        "4.8 tap @Win_SettingWindow/Root/Save/btnImport"
    settings_shot settings_import_confirm_720x1280 720 1280 5400 "$gear" \
        "4.6 tap @Win_SettingWindow/Root/Save/btnExport" \
        "4.8 tap @Win_SettingWindow/Root/Save/btnImport" \
        "5.2 tap @Win_SettingWindow/Root/Files/Scroll/Viewport/Content/file_0"
    # The research windows: a research started on a save past the tutorial, then shown a minute
    # later (the clock moved on) on its card and in its tree.
    RUNS=$(dirname "$0")/../game/ui/ResearchRun
    export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy
    mkdir -p "$TMP/research"
    "$GAME" --save "$TMP/research/save.db" --import-save "$RUNS/seed.json" >/dev/null
    "$GAME" --headless --seconds 7 --save "$TMP/research/save.db" --log "$TMP/research/start.log" \
        --script "$RUNS/start.script" >/dev/null
    for size in 1280x720 720x1280; do
        orient=""
        [ "$size" = 720x1280 ] && orient="--portrait"
        for shot in research:shot-window:330 research_detail:shot-detail:400; do
            name=${shot%%:*}
            rest=${shot#*:}
            # shellcheck disable=SC2086 # orient is one flag or none
            "$GAME" $orient --clock-offset 60 --save "$TMP/research/save.db" \
                --log "$TMP/research/$name.log" --script "$RUNS/${rest%%:*}.script" \
                --screenshot "$OUT/${name}_$size.png" --frames "${rest#*:}" >/dev/null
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
    for lang in ko ja zh-Hant ru vi tr; do
        mkdir -p "$TMP/guide_$lang"
        SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy \
            "$GAME" --lang "$lang" --save "$TMP/guide_$lang/save.db" --portrait --frames 400 \
            --screenshot "$OUT/lang_${lang}_guide.png"
    done
    # The settings window in German (its language list names each language in its own words).
    SHOT_LANG=de settings_shot lang_de_settings 720 1280 5400 "$gear"
    # The research windows in the three languages (the same save; --lang keeps the choice).
    for lang in de zh-Hans th; do
        for shot in research:shot-window:330 research_detail:shot-detail:400; do
            name=${shot%%:*}
            rest=${shot#*:}
            "$GAME" --portrait --clock-offset 60 --save "$TMP/research/save.db" --lang "$lang" \
                --log "$TMP/research/${name}_$lang.log" --script "$RUNS/${rest%%:*}.script" \
                --screenshot "$OUT/lang_${lang}_$name.png" --frames "${rest#*:}" >/dev/null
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
[ -n "$LANG_CODE" ] || "$HERE/window_shots/shots.sh" "$GAME" "$OUT" "$BIN"  # every window, en and de
