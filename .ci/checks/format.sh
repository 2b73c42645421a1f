#!/usr/bin/env bash
# Every C++ file of ours is clang-formatted with the checked-in style.
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v clang-format >/dev/null || { echo "clang-format missing"; exit 1; }
git ls-files '*.cpp' '*.h' | xargs -P "$(nproc)" -n 40 clang-format --dry-run --Werror
echo "format: clean"
