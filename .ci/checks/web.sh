#!/usr/bin/env bash
# The web version: built with emscripten (libraries from Debian's sources, cached between runs
# in ~/.cache/bridal-studio/web), its unit tests under node and the browser test in Chromium.
set -euo pipefail
cd "$(dirname "$0")/../.."
exec tools/web-ci.sh
