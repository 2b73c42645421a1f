#!/usr/bin/env bash
# Soak: the headless game for many hours of game time on one save, restarted between stints
# with the wall clock moved at random (back and forth, up to two days), one stint killed with
# kill -9. Every start must open the store cleanly, no run may crash or raise a sanitizer
# report, and the cash must stay a plain number within what the game can earn.
# Usage: soak.sh GAME [GAME_HOURS] [STINTS]   (CI runs a short version)
set -euo pipefail
game=$1
hours=${2:-24}
stints=${3:-24}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
RANDOM=${SOAK_SEED:-4242}
per=$((hours * 3600 / stints))  # game seconds a stint
killAt=$((RANDOM % stints))
offset=0
for ((i = 0; i < stints; ++i)); do
  # A few game minutes to two days, either way.
  offset=$((offset + (RANDOM % 2 == 0 ? 1 : -1) * (RANDOM % 172800)))
  log="$dir/run$i.log"
  args=(--headless --seconds "$per" --time-scale 60 --clock-offset "$offset" --seed "$i"
        --save "$dir/save.db" --log "$log")
  if ((i == killAt)); then
    "$game" "${args[@]}" >/dev/null 2>"$dir/err$i" &
    pid=$!
    sleep 0.$((RANDOM % 9 + 1))
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "stint $i: killed"
    continue
  fi
  if ! "$game" "${args[@]}" >/dev/null 2>"$dir/err$i"; then
    echo "stint $i (clock offset $offset s) failed:"
    tail -30 "$dir/err$i"
    exit 1
  fi
  if grep -q "runtime error\|AddressSanitizer\|LeakSanitizer" "$dir/err$i"; then
    echo "stint $i: sanitizer report"
    tail -30 "$dir/err$i"
    exit 1
  fi
  if grep -q "moved it aside\|could not be opened\|cannot be read" "$log"; then
    echo "stint $i: the store did not open cleanly"
    grep "Save store" "$log" | head -5
    exit 1
  fi
  grep -q "InitLogic done" "$log"
done
"$game" --save "$dir/save.db" --export-save "$dir/save.json" --log "$dir/export.log" >/dev/null
python3 - "$dir/save.json" <<'PY'
import json, math, sys
doc = json.load(open(sys.argv[1]))
values = {e["key"]: e["value"] for e in doc["keys"]}
for key, v in values.items():
    if key.endswith("_Gold"):
        cash = float(v)
        # The vault holds 50M at most; forced rewards (spin, warps) pass it, but never by this.
        if not math.isfinite(cash) or cash < 0 or cash > 1e12:
            sys.exit(f"{key} = {v}: not cash the game could have earned")
print("soak: cash of", sum(1 for k in values if k.endswith("_Gold")), "shops checked")
PY
echo "soak: $stints stints, $hours h of game time, the store opened cleanly every time"
