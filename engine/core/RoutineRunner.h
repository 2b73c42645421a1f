#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {

enum class WaitKind { None, NextFrame, Until, Routine };

// One started routine. The leaf is the innermost suspended coroutine of the nested chain.
struct RoutineTask {
    uint64_t id = 0;
    std::string name;
    RoutineRunner* runner = nullptr;
    std::coroutine_handle<Routine::promise_type> root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    int64_t wakeAtUs = 0;
    uint64_t waitFor = 0;
    uint64_t suspendedFrame = 0;
    bool stopped = false;
    bool running = false;
    bool hop = false;  // the leaf changed without a wait (a child entered or left): resume it
};

class RoutineRunner {
  public:
    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine at once up to its first wait, then once per Tick.
    RoutineHandle Start(Routine routine, std::string name = {});
    void Stop(RoutineHandle handle);
    void Stop(const std::string& name);  // every running routine of that name
    void StopAll();

    // Advances scaled time and resumes every routine whose wait is over.
    void Tick(double scaledDeltaSeconds);

    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;
    int64_t NowUs() const { return m_nowUs; }
    uint64_t Frame() const { return m_frame; }

  private:
    friend class NextFrame;
    friend class WaitSeconds;
    friend class WaitRoutine;
    friend class Routine;

    void Resume(RoutineTask& task);
    void Collect();
    RoutineTask* Find(uint64_t id) const;

    std::vector<std::unique_ptr<RoutineTask>> m_tasks;
    uint64_t m_nextId = 1;
    int64_t m_nowUs = 0;
    uint64_t m_frame = 0;
    int m_tickDepth = 0;
};

}  // namespace eng
