// Debian's benchmark library says "Library was built as DEBUG"; it stays: the timed loop
// (`for (auto _ : state)`, KeepRunning) is inline in its header and built here with our flags,
// so only the runner's setup and reporting run unoptimised, outside the timings.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/harness/BenchHarness.h"
#include "engine/base/Log.h"

namespace {

// The console report, noting whether any benchmark stopped with an error.
class CheckedReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.error_occurred) failed = true;
        ConsoleReporter::ReportRuns(runs);
    }
    bool failed = false;
};

}  // namespace

namespace bench {

bool Require(benchmark::State& state, bool ok, const std::string& what) {
    if (!ok) state.SkipWithError(what.c_str());
    return ok;
}

bool Quick() {
    const char* v = std::getenv("BS_BENCH_QUICK");
    return v && *v && std::string(v) != "0";
}

}  // namespace bench

int main(int argc, char** argv) {
    eng::Log::Init("", true);
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    CheckedReporter reporter;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (ran == 0) {
        std::fprintf(stderr, "no benchmark ran (check --benchmark_filter)\n");
        return 1;
    }
    if (reporter.failed) {
        std::fprintf(stderr, "a benchmark failed its setup; its figures measure nothing\n");
        return 1;
    }
    return 0;
}
