// Cost of the file store's write-through sets and of reads. Run with
// --benchmark_repetitions=N and read the median: single sets hit the disk and vary.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/prefs/SqlitePrefs.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh folder under the temp directory, removed afterwards.
class BenchStore {
  public:
    BenchStore() {
        std::string tmpl = (fs::temp_directory_path() / "bench-prefs-XXXXXX").string();
        if (mkdtemp(tmpl.data())) m_dir = tmpl;
        m_store = std::make_unique<eng::SqlitePrefs>(m_dir / "save.db");
        for (int i = 0; i < 300; ++i)
            m_store->SetInt("KEY_" + std::to_string(i), i);
    }
    ~BenchStore() {
        m_store.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    eng::SqlitePrefs& Store() { return *m_store; }
    // The store holds the file's lock; let go of it so the file can be opened again.
    fs::path Close() {
        m_store.reset();
        return m_dir / "save.db";
    }

  private:
    fs::path m_dir;
    std::unique_ptr<eng::SqlitePrefs> m_store;
};

void BM_SetString(benchmark::State& state) {
    BenchStore b;
    if (!b.Store().IsPersistent()) state.SkipWithError("no file store");
    int64_t n = 0;
    for (auto _ : state)
        b.Store().SetString("1_Gold", std::to_string(800 + (n++ & 1023)));
}
BENCHMARK(BM_SetString);

void BM_SetInt(benchmark::State& state) {
    BenchStore b;
    if (!b.Store().IsPersistent()) state.SkipWithError("no file store");
    int32_t n = 0;
    for (auto _ : state)
        b.Store().SetInt("FACTORY_TIPS_1", n++ & 31);
}
BENCHMARK(BM_SetInt);

void BM_GetString(benchmark::State& state) {
    BenchStore b;
    b.Store().SetString("Diamond", "12345");
    for (auto _ : state)
        benchmark::DoNotOptimize(b.Store().GetString("Diamond", "5"));
}
BENCHMARK(BM_GetString);

void BM_Open(benchmark::State& state) {
    BenchStore b;
    const fs::path file = b.Close();
    for (auto _ : state) {
        eng::SqlitePrefs s(file);
        if (!s.IsPersistent()) state.SkipWithError("no file store");
        benchmark::DoNotOptimize(s.GetInt("KEY_1", 0));
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

}  // namespace
