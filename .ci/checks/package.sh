#!/usr/bin/env bash
# The .deb as a player gets it: a lean release build of the game alone, cpack, Debian's own
# checks (lintian, appstreamcli), install with apt, run the installed game headless, check the
# launcher entry and the manual page, remove the package again.
set -euo pipefail
cd "$(dirname "$0")/../.."
WITH_PACKAGE=1 tools/install-deps.sh >/dev/null

dir=build/package
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBS_BUILD_TESTS=OFF \
  -DBS_BUILD_BENCH=OFF -DBS_UNITY_BUILD=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$dir" --target bridal-studio launcher_icons package_docs \
  -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
rm -f "$dir"/bridal-studio_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$PWD/$dir"/bridal-studio_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends

# Errors and warnings fail: fix them; an override (shipped as
# usr/share/lintian/overrides/bridal-studio) only with a comment saying why. lintian's note
# that it runs as root is not about the package.
lintian --info --fail-on error,warning "$deb" 2> >(grep -v "running with root privileges" >&2)
tmp=$(mktemp -d)
dpkg-deb -x "$deb" "$tmp/tree"
appstreamcli validate --no-net "$tmp"/tree/usr/share/metainfo/*.metainfo.xml
# The tree as a whole: the launchable desktop entry and the icon the metadata points at.
appstreamcli validate-tree --no-net "$tmp/tree" >/dev/null

SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
if dpkg-query -W -f='${Status}' bridal-studio 2>/dev/null | grep -q "install ok installed"; then
  echo "package: bridal-studio is installed on this machine already; not touching it" >&2
  exit 1
fi
remove() { $SUDO apt-get -o DPkg::Lock::Timeout=600 purge -y -qq bridal-studio >/dev/null || true; }
trap remove EXIT
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$deb" >/dev/null

game=/usr/games/bridal-studio
if ! (cd "$tmp" && "$game" --headless --frames 300 --save "$tmp/save.db" \
  --log "$tmp/game.log" >"$tmp/console.txt" 2>&1); then
  tail -n 30 "$tmp/console.txt" >&2
  exit 1
fi
grep -q "assets /usr/share/bridal-studio (installed next to the executable)" "$tmp/game.log"
grep -q "InitLogic done" "$tmp/game.log"
grep -q "open window MainWindow" "$tmp/game.log"
desktop-file-validate /usr/share/applications/bridal-studio.desktop
test -s /usr/share/icons/hicolor/256x256/apps/bridal-studio.png

# The manual page lists every option --help lists.
MANWIDTH=100 man -P cat bridal-studio >"$tmp/man.txt" 2>/dev/null
"$game" --help | grep -oE '^  (-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+' >"$tmp/options.txt"
test -s "$tmp/options.txt"
while read -r option; do
  if ! grep -qE -- "(^|[ ,])$option( |$)" "$tmp/man.txt"; then
    echo "package: man bridal-studio does not list $option" >&2
    exit 1
  fi
done <"$tmp/options.txt"

remove
trap - EXIT
if [ -e "$game" ] || command -v bridal-studio >/dev/null; then
  echo "package: bridal-studio is still there after removing the package" >&2
  exit 1
fi
rm -rf "$tmp"
echo "package: checked by lintian and appstreamcli, installed, ran and removed"
