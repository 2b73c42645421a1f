// Heap allocations per idle frame of the booted game (headless host, booted to Main). Every
// operator new of the process is counted while the measured frames run; the goal is zero.
// With BS_ALLOC_TRACE=1 in the environment, the call stack of each counted allocation of the
// first measured frame is written to stderr (BS_ALLOC_TRACE=all: of every measured frame);
// resolve the addresses with addr2line -f -e bench_alloc.
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>

#include "boot/GameApp.h"
#include "core/GameStateMgr.h"
#include "core/LocalAssetMgr.h"
#include "core/LocalSave.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/UiSystem.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<bool> g_trace{false};
std::atomic<long> g_allocs{0};

void* Allocate(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocs.fetch_add(1, std::memory_order_relaxed);
        if (g_trace.load(std::memory_order_relaxed)) {
            g_trace = false;  // backtrace itself may allocate on first use
            void* frames[24];
            const int n = backtrace(frames, 24);
            static const char kSep[] = "--- allocation\n";
            (void)!write(2, kSep, sizeof(kSep) - 1);
            backtrace_symbols_fd(frames, n, 2);
            g_trace = true;
        }
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

void BM_IdleFrameAllocations(benchmark::State& state) {
    eng::SingletonRegistry::DestroyAll();
    eng::Engine::Reset();
    LocalSave::SetStore(std::make_unique<eng::MemoryPrefs>());
    eng::Engine::Get().System<eng::AnimatorSystem>().SetAssetRoot(LocalAssetMgr::Instance().Root());
    eng::Engine::Get().System<eng::ui::UiSystem>().Sprites().SetRoot(
        LocalAssetMgr::Instance().Root() + "/Atlas");
    GameApp app;
    eng::HeadlessHost host;
    host.SetApp(&app);
    for (int i = 0; i < 3000 && GameStateMgr::Instance().curState != GameState::Main; ++i)
        host.RunFrames(1);
    if (GameStateMgr::Instance().curState != GameState::Main) {
        state.SkipWithError("the game did not reach Main");
        return;
    }
    host.RunFrames(120);  // let first-use caches fill
    const char* trace = std::getenv("BS_ALLOC_TRACE");
    long frames = 0;
    long total = 0;
    for (auto _ : state) {
        g_allocs = 0;
        g_trace = trace && (frames == 0 || std::string_view(trace) == "all");
        g_counting = true;
        host.RunFrames(1);
        g_counting = false;
        g_trace = false;
        total += g_allocs.load();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(total) / static_cast<double>(frames) : 0);
    host.Shutdown();
    eng::SingletonRegistry::DestroyAll();
    eng::Engine::Reset();
}
BENCHMARK(BM_IdleFrameAllocations)->Iterations(600);

}  // namespace
