#!/usr/bin/env bash
# Every key of a played save set to the extremes of its kind (INT_MAX, INT_MIN, INT64_MAX as
# text, huge and negative floats), then the game plays on it: the sanitizer build must run on,
# clamp what it reads and exit cleanly.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$game" --headless --seconds 30 --save "$dir/save.db" --log "$dir/first.log" >/dev/null
"$game" --save "$dir/save.db" --export-save "$dir/save.json" --log "$dir/export.log" >/dev/null
for variant in max min; do
  python3 - "$dir/save.json" "$dir/$variant.json" "$variant" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
hi = sys.argv[3] == "max"
for e in doc["keys"]:
    if e["key"] == "SAVE_SCHEMA_VERSION":
        continue
    if e["kind"] == "int":
        e["value"] = 2147483647 if hi else -2147483648
    elif e["kind"] == "float":
        e["value"] = 3.0e38 if hi else -3.0e38
    else:
        e["value"] = "9223372036854775807" if hi else "-9223372036854775808"
json.dump(doc, open(sys.argv[2], "w"))
PY
  cp "$dir/save.db" "$dir/$variant.db"
  if "$game" --save "$dir/$variant.db" --import-save "$dir/$variant.json" \
    --log "$dir/import.log" >/dev/null 2>&1; then
    [ "$variant" = max ] || { echo "an import of negative money was accepted"; exit 1; }
  else
    # Negative cash is refused at import; a save damaged outside the game can still hold it.
    [ "$variant" = min ] || { echo "the import of the max values was refused"; exit 1; }
    grep -q "holds money no play can reach" "$dir/import.log"
    python3 - "$dir/min.json" "$dir/min.db" <<'PY'
import json, sqlite3, sys
doc = json.load(open(sys.argv[1]))
db = sqlite3.connect(sys.argv[2])
kinds = {"int": 1, "float": 2, "string": 3}
for e in doc["keys"]:
    db.execute("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)",
               (e["key"], kinds[e["kind"]], e["value"]))
db.commit()
PY
  fi
  for run in 1 2; do
    "$game" --headless --seconds 120 --save "$dir/$variant.db" --log "$dir/$variant$run.log" \
      >/dev/null 2>"$dir/$variant$run.err" || {
      echo "the game failed on a save of $variant values (run $run):"
      tail -30 "$dir/$variant$run.err"
      exit 1
    }
    grep -q "InitLogic done" "$dir/$variant$run.log"
  done
done
echo "extreme saves: the game ran on"
