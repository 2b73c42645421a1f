#!/usr/bin/env bash
# Paired runs of the windowed game under Xvfb on the software renderer: the frame rate of the
# default studio and of a busy shop against an SDL clear+swap of the same size, the idle CPU
# (CPU seconds per wall second, all threads, after IDLE_AFTER seconds without input) and the
# resident memory at start. The machine is shared, so every figure is the median of ROUNDS
# rounds, and each round runs the game and the clear+swap back to back.
#   tools/frame_ratio.sh [BUILD_DIR]          (default build/release)
#   BASE=OLD_BUILD_DIR tools/frame_ratio.sh   also runs an older build in each round
#   ROUNDS=3 FRAMES=1200 IDLE_SECONDS=60 IDLE_AFTER=10 WIDTH=1280 HEIGHT=720 SKIP=idle,busy
# Frame rates come from two bounded runs (300 frames and 300+FRAMES frames), so the boot and
# the first frames drop out of the difference.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
rounds=${ROUNDS:-3}
frames=${FRAMES:-1200}
idle_seconds=${IDLE_SECONDS:-60}
idle_after=${IDLE_AFTER:-10}
width=${WIDTH:-1280}
height=${HEIGHT:-720}
skip=",${SKIP:-},"
builds=("$build")
[ -z "${BASE:-}" ] || builds+=("$BASE")
for b in "${builds[@]}"; do
    [ -x "$b/app/bridal-studio" ] || { echo "no game in $b: build it first"; exit 1; }
done
clearswap=$build/tools/clearswap/clearswap
player=$build/tools/player/bridal-player
[ -x "$clearswap" ] || { echo "no $clearswap: build the tools (cmake --build $build)"; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing: WITH_XVFB=1 tools/install-deps.sh"; exit 1; }

work=$(mktemp -d)
xpid=""
cleanup() {
    [ -z "$xpid" ] || kill "$xpid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
disp=""
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then disp=$n; break; fi
done
[ -n "$disp" ] || { echo "no free X display number"; exit 1; }
Xvfb ":$disp" -screen 0 "$((width > height ? width : height))x$((width > height ? width : height))x24" \
    -nolisten tcp >"$work/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$disp" ] && break; sleep 0.1; done
export DISPLAY=":$disp" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
unset SDL_VIDEODRIVER

# The saves: the default studio is a second start on a fresh save (the first start plays the
# guide); the busy shop is an hour of greedy play by the headless player, opened at the
# player's clock (four hours of greedy play: most areas open).
fresh_save() {  # fresh_save BUILD FILE
    rm -f "$2"*
    "$1/app/bridal-studio" --headless --frames 5 --seed 7 --save "$2" --log "$work/first.log" >/dev/null 2>&1
}
busy_hours=4
busy_end=0
if [[ $skip != *,busy,* ]]; then
    [ -x "$player" ] || { echo "no $player: build the tools"; exit 1; }
    "$player" --hours "$busy_hours" --strategy greedy --seed 7 --quiet --save "$work/busy.db" \
        --out "$work/player" >/dev/null 2>&1 || { echo "the player failed to make the busy save"; exit 1; }
    busy_end=$((1773144000 + busy_hours * 3600))
fi

# fps_run BUILD NAME SAVE FRAMES [args]: prints "frames seconds cpu-seconds" of one bounded
# run (CPU of every thread, the rasterizer's included).
fps_run() {
    local b=$1 name=$2 save=$3 n=$4
    shift 4
    cp "$save" "$work/run.db"
    rm -f "$work/run.db-wal" "$work/run.db-shm"
    local t0 t1 me=$BASHPID  # the game's CPU lands in this shell's children's times
    t0=$(awk '{print $14 + $15 + $16 + $17}' "/proc/$me/stat")
    "$b/app/bridal-studio" --save "$work/run.db" --log "$work/$name.log" --seed 7 --lang en \
        --width "$width" --height "$height" --frames "$n" "$@" >/dev/null 2>&1 || true
    t1=$(awk '{print $14 + $15 + $16 + $17}' "/proc/$me/stat")
    local line
    line=$(grep -o 'windowed run: [0-9]* frames in [0-9.]* s' "$work/$name.log" | tail -n 1)
    [ -n "$line" ] || { echo "$name: no windowed run line, see the log:" >&2; tail -n 20 "$work/$name.log" >&2; exit 1; }
    awk -v c=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" '{print $3, $6, c / hz}' <<<"$line"
}
# steady_fps BUILD NAME SAVE [args]: "fps cpu-ms-per-frame" between frame 300 and 300+FRAMES.
steady_fps() {
    local b=$1 name=$2 save=$3
    shift 3
    local a z
    a=$(fps_run "$b" "$name-short" "$save" 300 "$@")
    z=$(fps_run "$b" "$name-long" "$save" $((300 + frames)) "$@")
    awk -v a="$a" -v z="$z" 'BEGIN { split(a, x, " "); split(z, y, " ");
        d = y[2] - x[2]; if (d <= 0) d = 1e-3; n = y[1] - x[1];
        printf "%.1f %.2f\n", n / d, (y[3] - x[3]) * 1000 / n }'
}
clear_fps() {
    "$clearswap" --width "$width" --height "$height" --seconds 5 | awk '{print $(NF-3)}'
}
# cpu_ticks PID: user + system clock ticks of every thread of the process.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# idle_run BUILD SAVE: "cpu-per-wall rss-at-start-MB" of a paced run left alone.
idle_run() {
    local b=$1 save=$2
    cp "$save" "$work/idle.db"
    rm -f "$work/idle.db-wal" "$work/idle.db-shm"
    "$b/app/bridal-studio" --save "$work/idle.db" --log "$work/idle.log" --seed 7 --lang en \
        --width "$width" --height "$height" >/dev/null 2>&1 &
    local pid=$! hz rss t0 t1 c0 c1
    hz=$(getconf CLK_TCK)
    sleep 5
    rss=$(awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$pid/status")
    sleep $((idle_after > 5 ? idle_after - 5 : 0))
    c0=$(cpu_ticks "$pid")
    t0=$(date +%s.%N)
    sleep "$idle_seconds"
    c1=$(cpu_ticks "$pid")
    t1=$(date +%s.%N)
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" -v hz="$hz" -v rss="$rss" \
        'BEGIN { printf "%.3f %s\n", (c1 - c0) / hz / (t1 - t0), rss }'
}
median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

results=$work/results
: >"$results"
for r in $(seq "$rounds"); do
    for b in "${builds[@]}"; do
        tag=$(basename "$b")
        fresh_save "$b" "$work/default.db"
        c=$(clear_fps)
        echo "clear $tag $c" >>"$results"
        read -r d dc < <(steady_fps "$b" default "$work/default.db")
        echo "default $tag $d" >>"$results"
        echo "default_cpu_ms $tag $dc" >>"$results"
        echo "ratio_default $tag $(awk -v d="$d" -v c="$c" 'BEGIN {printf "%.3f", d / c}')" >>"$results"
        if [[ $skip != *,busy,* ]]; then
            c=$(clear_fps)
            read -r s sc < <(steady_fps "$b" busy "$work/busy.db" --clock-offset \
                "$((busy_end - $(date +%s)))" --time-scale 4)
            echo "busy $tag $s" >>"$results"
            echo "busy_cpu_ms $tag $sc" >>"$results"
            echo "ratio_busy $tag $(awk -v s="$s" -v c="$c" 'BEGIN {printf "%.3f", s / c}')" >>"$results"
        fi
        if [[ $skip != *,idle,* ]]; then
            read -r cpu rss < <(idle_run "$b" "$work/default.db")
            echo "idle_cpu $tag $cpu" >>"$results"
            echo "rss_start_mb $tag $rss" >>"$results"
        fi
        echo "round $r $tag: $(grep " $tag " "$results" | tail -n 9 | tr '\n' ' ')" >&2
    done
done

echo "medians of $rounds rounds at ${width}x${height} under Xvfb: $(grep -o ' on [a-z]*pipe' "$work/default-long.log" | head -n 1 || true)"
printf '%-14s' "figure"
for b in "${builds[@]}"; do printf '%16s' "$(basename "$b")"; done
echo
for key in clear default busy ratio_default ratio_busy default_cpu_ms busy_cpu_ms idle_cpu rss_start_mb; do
    grep -q "^$key " "$results" || continue
    printf '%-14s' "$key"
    for b in "${builds[@]}"; do
        printf '%16s' "$(awk -v k="$key" -v t="$(basename "$b")" '$1 == k && $2 == t {print $3}' "$results" | median)"
    done
    echo
done
echo "targets: ratio_busy >= 0.25, ratio_default >= 0.4, idle_cpu <= a quarter of the old build's, rss_start_mb <= 140"
echo "cpu_ms: CPU of all threads per unpaced frame; on a loaded machine the steadier figure"
