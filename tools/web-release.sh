#!/usr/bin/env bash
# tools/web-release.sh [OUT_DIR]: the web version as one zip that any static web host serves
# (unpack it into a folder, open index.html through the host). Builds first.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/web}"
tools/web-build.sh --target web >/dev/null
version=$(sed -n 's/^project(BridalStudio VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name="bridal-studio-web-$version"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"
cp build/web/app/{index.html,page.js,page.css,bridal-studio.js} "$stage/$name/"
cp build/web/app/bridal-studio.{wasm,data}{,.gz} "$stage/$name/"
cp README.md "$stage/$name/"
mkdir -p "$out"
rm -f "$out/$name.zip"
(cd "$stage" && zip -q -r -X "$OLDPWD/$out/$name.zip" "$name")
echo "web-release: $out/$name.zip ($(du -k "$out/$name.zip" | cut -f1) KB)"
