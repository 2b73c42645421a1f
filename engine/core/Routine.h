#pragma once
// Routines: C++20 coroutines resumed once per frame on the main thread. A routine can await the
// next frame, seconds of scaled time, a nested Routine (runs inline) or the handle of another
// started routine.
//
// A nested routine is entered and left through the runner's loop (the task's leaf and its
// `hop` flag) rather than by returning the next handle from await_suspend: that symmetric
// transfer needs tail calls, which WebAssembly has only in recent browsers.
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Coroutine.h"

namespace eng {

class RoutineRunner;
struct RoutineTask;

// Handle of a started routine; 0 means none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
  public:
    struct promise_type {
        RoutineTask* task = nullptr;           // top-level entry this frame belongs to
        std::coroutine_handle<> continuation;  // parent awaiting this one inline

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            // Hands the task back to the awaiting parent (defined with the runner).
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }

    // Awaiting a Routine runs it inline as a child of the awaiting routine.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

    std::coroutine_handle<promise_type> Release() { return std::exchange(m_handle, {}); }

  private:
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    std::coroutine_handle<promise_type> m_handle;
};

// co_await NextFrame();
class NextFrame {
  public:
    NextFrame() {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitSeconds(1.5); scaled time, counted in whole microseconds.
class WaitSeconds {
  public:
    explicit WaitSeconds(double seconds) : m_seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}

  private:
    double m_seconds;
};

// co_await WaitRoutine(handle); waits for another started routine to finish (or be stopped).
class WaitRoutine {
  public:
    explicit WaitRoutine(RoutineHandle handle) : m_handle(handle) {}
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}

  private:
    RoutineHandle m_handle;
};

}  // namespace eng
