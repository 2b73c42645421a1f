#!/usr/bin/env bash
# tools/web-fonts.sh ASSETS OUT: the fonts the web build ships, cut down (fontTools) to the
# characters the game can show: every character of its tables, windows and code (language names,
# symbols), plus printable ASCII for numbers and names. OUT/fonts/ mirrors /usr/share/fonts, where
# the atlas looks for them; the CJK font alone is 5 MB whole and a few hundred KB cut down.
set -euo pipefail
assets="$1"
out="$2"
src="$(cd "$(dirname "$0")/.." && pwd)"
rm -rf "$out/fonts"
mkdir -p "$out/fonts/truetype/quicksand" "$out/fonts/truetype/dejavu" "$out/fonts/truetype/tlwg" \
  "$out/fonts/truetype/wqy"
python3 - "$assets" "$src" "$out/chars.txt" <<'PY'
import pathlib, sys
assets, src, dest = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
chars = set(chr(c) for c in range(0x20, 0x7F))
# Symbols the interface draws from the fonts (arrows, bullets, ellipsis, multiplication sign).
chars |= set("…•×→←↑↓✓✔✕·–—“”‘’°%€£¥")
files = [p for p in assets.rglob("*") if p.suffix in (".txt", ".json", ".csv")]
# Texts written in the code (language names, symbols) count too.
files += [p for d in ("engine", "game", "app") for p in (src / d).rglob("*") if p.suffix in (".cpp", ".h")]
for p in files:
    chars |= set(p.read_text(encoding="utf-8", errors="ignore"))
chars = sorted(c for c in chars if c >= " ")
pathlib.Path(dest).write_text("".join(chars), encoding="utf-8")
print(f"web-fonts: {len(chars)} characters")
PY
cut() {  # cut FONT OUTFILE [extra pyftsubset args]
  local font="$1" dest="$2"
  shift 2
  pyftsubset "$font" --text-file="$out/chars.txt" --output-file="$dest" --layout-features='*' \
    --no-hinting --desubroutinize "$@" 2>/dev/null
}
cut /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf \
  "$out/fonts/truetype/quicksand/Quicksand-Bold.ttf"
cut /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$out/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
cut /usr/share/fonts/truetype/tlwg/Garuda-Bold.ttf "$out/fonts/truetype/tlwg/Garuda-Bold.ttf"
# The collection's first face; the atlas reads face 0 of a plain font file alike.
cut /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "$out/fonts/truetype/wqy/wqy-microhei.ttc" \
  --font-number=0
du -ck "$out"/fonts/truetype/*/* | tail -n1 | awk '{print "web-fonts: " $1 " KB of fonts"}'
touch "$out/stamp"
