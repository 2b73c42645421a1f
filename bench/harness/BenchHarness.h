#pragma once
// What every benchmark program shares: one main() (quiet log, the library's flags, a non-zero
// exit when a benchmark failed its setup or none ran) and the setup check.
#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// Stops the benchmark with `what` when its setup is not what it claims to measure (no agents,
// unknown components, an empty scene): the run prints the error and exits 1 instead of timing
// nothing. Returns ok, so a benchmark can `if (!Require(...)) return;`.
bool Require(benchmark::State& state, bool ok, const std::string& what);

// BS_BENCH_QUICK=1 (CI's smoke run): benchmarks that play long stretches of game time play a
// small part of it, so a run checks that each works without timing it.
bool Quick();

}  // namespace bench
