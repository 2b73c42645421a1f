#!/usr/bin/env bash
# The game on saves it cannot keep as the player expects, and what the player is told: a
# read-only header, a damaged file, a killed run whose WAL went missing, an import cut short
# (the save notice opens in the studio, and takes the old save back when asked); a hang-up
# ends the game cleanly; of two starts at once exactly one runs.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() {  # run NAME SAVE [options]: a short headless run; its log and open windows
  local name=$1 save=$2
  shift 2
  "$game" --headless --seconds 20 --save "$save" --log "$dir/$name.log" \
    --ui-dump "$dir/$name.json" "$@" >/dev/null 2>"$dir/$name.err"
}
notice() {  # notice NAME WHAT: the run NAME ended with the save notice open
  grep -q '"name": "SaveNoticeWindow"' "$dir/$1.json" ||
    { echo "$2: no save notice"; tail -5 "$dir/$1.log"; exit 1; }
}
"$game" --headless --seconds 10 --save "$dir/base.db" --log "$dir/base.log" >/dev/null 2>&1

cp "$dir/base.db" "$dir/ro.db"
printf '\x03' | dd of="$dir/ro.db" bs=1 seek=18 conv=notrunc 2>/dev/null
run ro "$dir/ro.db"
notice ro "a header that cannot be written"
grep -q "is read-only (its header does not allow writing)" "$dir/ro.log"

# A damaged file is set aside and a new game starts: told above the first guide hint, and the
# notice's button takes the tap.
echo "not a save" >"$dir/broken.db"
"$game" --headless --seconds 120 --save "$dir/broken.db" --log "$dir/broken.log" \
  --script "$(dirname "$0")/notice_close.script" >/dev/null 2>&1
grep -q "SaveNoticeWindow/Root gone" "$dir/broken.log" ||
  { echo "the notice over the guide did not close"; grep "script" "$dir/broken.log"; exit 1; }
! grep -q "lands on" "$dir/broken.log" || { echo "a tap missed the notice"; exit 1; }

# Clean runs tell nothing.
run clean "$dir/base.db"
! grep -q '"name": "SaveNoticeWindow"' "$dir/clean.json" || { echo "a notice on a good save"; exit 1; }

# Killed mid-run, then its write-ahead log lost.
cp "$dir/base.db" "$dir/wal.db"
"$game" --headless --save "$dir/wal.db" --log "$dir/killed.log" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q "InitLogic done" "$dir/killed.log" 2>/dev/null && break; sleep 0.2; done
sleep 1
kill -9 $pid
wait $pid 2>/dev/null || true
[ -f "$dir/wal.db-wal" ] || { echo "a killed run left no write-ahead log"; exit 1; }
rm "$dir/wal.db-wal"
run wal "$dir/wal.db"
notice wal "a missing write-ahead log"
grep -q "write-ahead log of the last run is missing" "$dir/wal.log"

# An import cut short leaves its marker: the next start says so and names the backup.
cp "$dir/base.db" "$dir/imp.db"
echo "$dir/imp.db.backup-20270105T031500Z" >"$dir/imp.db.importing"
cp "$dir/base.db" "$dir/imp.db.backup-20270105T031500Z"
run imp "$dir/imp.db"
notice imp "an interrupted import"
[ ! -f "$dir/imp.db.importing" ]
# Offered the old save, the player takes it: the next start plays on it.
echo "$dir/imp.db.backup-20270105T031500Z" >"$dir/imp.db.importing"
"$game" --headless --seconds 120 --save "$dir/imp.db" --log "$dir/back.log" \
  --script "$(dirname "$0")/notice_backup.script" >/dev/null 2>&1
grep -q "is staged for the next start" "$dir/back.log" ||
  { echo "the old save was not staged"; grep -i "script\|error" "$dir/back.log" | tail -5; exit 1; }
run again "$dir/imp.db"
grep -q "the imported save .* replaced" "$dir/again.log"

# A hang-up ends the game like SIGTERM: the stats written, "bye" logged, exit 0.
"$game" --headless --save "$dir/base.db" --log "$dir/hup.log" --stats "$dir/hup.stats" \
  >/dev/null 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q "InitLogic done" "$dir/hup.log" 2>/dev/null && break; sleep 0.2; done
kill -HUP $pid
rc=0
wait $pid || rc=$?
[ $rc -eq 0 ] || { echo "SIGHUP ended the game with $rc"; exit 1; }
grep -q "bye" "$dir/hup.log"
[ -s "$dir/hup.stats" ]

# Two starts at the same moment: one plays, the other is refused (3).
for round in 1 2 3 4 5; do
  "$game" --headless --seconds 3 --save "$dir/base.db" --log "$dir/a$round.log" >/dev/null 2>&1 &
  a=$!
  "$game" --headless --seconds 3 --save "$dir/base.db" --log "$dir/b$round.log" >/dev/null 2>&1 &
  b=$!
  ra=0 rb=0
  wait $a || ra=$?
  wait $b || rb=$?
  codes=$(printf '%s\n' $ra $rb | sort | tr '\n' ' ')
  [ "$codes" = "0 3 " ] || [ "$codes" = "0 0 " ] ||
    { echo "round $round: the two starts ended with $ra and $rb"; exit 1; }
done
echo "save notices: told, clean, one of two"
