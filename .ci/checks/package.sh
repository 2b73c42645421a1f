#!/usr/bin/env bash
# The .deb as a player gets it: a lean release build of the game alone, cpack, install with
# apt, run the installed game headless, check the launcher entry, remove the package again.
set -euo pipefail
cd "$(dirname "$0")/../.."

dir=build/package
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBS_BUILD_TESTS=OFF \
  -DBS_BUILD_BENCH=OFF -DBS_UNITY_BUILD=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$dir" --target bridal-studio launcher_icons -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
rm -f "$dir"/bridal-studio_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$PWD/$dir"/bridal-studio_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends

SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
if dpkg-query -W -f='${Status}' bridal-studio 2>/dev/null | grep -q "install ok installed"; then
  echo "package: bridal-studio is installed on this machine already; not touching it" >&2
  exit 1
fi
remove() { $SUDO apt-get -o DPkg::Lock::Timeout=600 purge -y -qq bridal-studio >/dev/null || true; }
trap remove EXIT
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$deb" >/dev/null

tmp=$(mktemp -d)
if ! (cd "$tmp" && bridal-studio --headless --frames 300 --save "$tmp/save.db" \
  --log "$tmp/game.log" >"$tmp/console.txt" 2>&1); then
  tail -n 30 "$tmp/console.txt" >&2
  exit 1
fi
test "$(command -v bridal-studio)" = /usr/bin/bridal-studio
grep -q "assets /usr/share/bridal-studio (installed next to the executable)" "$tmp/game.log"
grep -q "InitLogic done" "$tmp/game.log"
grep -q "open window MainWindow" "$tmp/game.log"
desktop-file-validate /usr/share/applications/bridal-studio.desktop
test -s /usr/share/icons/hicolor/256x256/apps/bridal-studio.png

remove
trap - EXIT
if command -v bridal-studio >/dev/null; then
  echo "package: bridal-studio is still there after removing the package" >&2
  exit 1
fi
rm -rf "$tmp"
echo "package: installed, ran and removed"
