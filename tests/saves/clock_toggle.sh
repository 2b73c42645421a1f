#!/usr/bin/env bash
# The clock set a day forward and back five times between runs earns no more than one real
# day does: the same runs with the clock moved a day on once (the control) set the bar for
# cash, diamonds, the unpaid offline reward and the daily resets of the capped ad counts.
# Between runs the harness stands in for a player who used up the day's spin, upgrade and
# CEO ads (their counts set to the cap), so every new day shows as a reset.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
day=86400
# state DB: cash, diamonds, unpaid offline reward, reset ad counts (a new day), from the file.
state() {
  python3 - "$1" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
v = dict(db.execute("SELECT key, value FROM prefs").fetchall())
resets = sum(1 for k in ("Spin", "FreeUpgrade", "CEO") if v.get("Reward_Plus_" + k, 0) == 0)
print(v.get("1_Gold", "0"), v.get("Diamond", "0"), v.get("OfflinePendingReward", "0"), resets)
PY
}
used_up() {
  python3 - "$1" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for k, cap in (("Spin", 15), ("FreeUpgrade", 15), ("CEO", 10)):
    db.execute("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, 1, ?)",
               ("Reward_Plus_" + k, cap))
db.commit()
PY
}
# play NAME OFFSET...: one run per offset on the save NAME; prints the days started and the
# last state.
play() {
  local name=$1 days=0 n=0
  shift
  for offset in "$@"; do
    n=$((n + 1))
    "$game" --headless --seconds 6 --seed 7 --clock-offset "$offset" --save "$dir/$name.db" \
      --log "$dir/$name$n.log" >/dev/null 2>&1
    read -r gold diamond pending resets <<<"$(state "$dir/$name.db")"
    [ "$n" -gt 1 ] && [ "$resets" -gt 0 ] && days=$((days + 1))
    used_up "$dir/$name.db"
  done
  echo "$days $gold $diamond $pending"
}
toggled=(0)
control=(0)
for _ in 1 2 3 4 5; do
  toggled+=($day 0)
  control+=($day $day)
done
play toggle "${toggled[@]}" >"$dir/toggle.out" &
play control "${control[@]}" >"$dir/control.out" &
wait
read -r tdays tgold tdiamond tpending <"$dir/toggle.out"
read -r cdays cgold cdiamond cpending <"$dir/control.out"
echo "toggled: days $tdays cash $tgold diamonds $tdiamond offline $tpending"
echo "control: days $cdays cash $cgold diamonds $cdiamond offline $cpending"
python3 - "$tdays $tgold $tdiamond $tpending" "$cdays $cgold $cdiamond $cpending" <<'PY'
import sys
t = [float(x) for x in sys.argv[1].split()]
c = [float(x) for x in sys.argv[2].split()]
names = ["days started", "cash", "diamonds", "unpaid offline reward"]
# Play itself is the same in both; a few percent of cash is the pacing of two busy machines.
slack = [0, 0.05, 0, 0.01]
bad = [n for n, a, b, s in zip(names, t, c, slack) if a > b * (1 + s) + (1 if s else 0)]
if c[0] != 1 or bad:
    sys.exit("toggling the clock gained: " + ", ".join(bad or ["(the control saw no day)"]))
PY
echo "clock toggles: nothing beyond the first real day"
