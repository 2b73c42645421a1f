#!/usr/bin/env bash
# libFuzzer (clang, AddressSanitizer) over the table loader, the save store's value
# decoding, the input script and the template loader, about a minute each, seeded with the
# checked-in corpus (tests/fuzz/corpus). UBSan is left out here (clang 14 cannot build the coroutine files with it); the g++ sanitizer
# build replays the corpus in the tests instead (fuzz_corpus_*).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang++ >/dev/null || { echo "clang++ missing"; exit 1; }
seconds=${FUZZ_SECONDS:-60}
dir=build/fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DBS_FUZZ=ON -DBS_BUILD_TESTS=OFF -DBS_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS="-fsanitize=address,fuzzer-no-link" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target fuzz_table_loader fuzz_save_values \
  fuzz_input_script fuzz_template >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in table_loader save_values input_script template; do
  mkdir -p "$work/$target"
  echo "fuzz $target for ${seconds} s"
  # New finds go to the scratch folder; a crash leaves its input there and fails the check.
  if ! "$dir/tests/fuzz/fuzz_$target" "$work/$target" "tests/fuzz/corpus/$target" \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" \
    >"$work/$target.log" 2>&1; then
    tail -40 "$work/$target.log"
    for crash in "$work"/crash-* "$work"/leak-* "$work"/timeout-*; do
      [ -e "$crash" ] && { echo "input: $crash"; base64 -w0 "$crash"; echo; }
    done
    echo "fuzz: $target failed"
    exit 1
  fi
  grep "stat::number_of_executed_units\|stat::new_units_added" "$work/$target.log"
done
echo "fuzz: clean"
