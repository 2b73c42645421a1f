#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Guard.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the frame goes on.
    const std::string origin =
        task && !task->name.empty() ? "routine " + task->name : std::string("routine");
    // Rethrowing works because unhandled_exception runs inside the handler, where
    // current_exception is still set.
    Guard::Run(origin, [] { std::rethrow_exception(std::current_exception()); });
}

void Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    RoutineTask* t = h.promise().task;
    if (!t || !h.promise().continuation) return;
    t->leaf = h.promise().continuation;
    t->hop = true;
}

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    m_handle.promise().task = parent.promise().task;
    m_handle.promise().continuation = parent;
    if (RoutineTask* t = parent.promise().task) {
        t->leaf = m_handle;
        t->hop = true;
    }
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    RoutineTask* t = h.promise().task;
    if (!t) return;
    t->leaf = h;
    t->wait = WaitKind::NextFrame;
    t->suspendedFrame = t->runner->Frame();
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    RoutineTask* t = h.promise().task;
    if (!t) return;
    t->leaf = h;
    t->wait = WaitKind::Until;
    // Negative waits count as 0. At 1000000 us, a wait of 0.25 s gives 1250000. Even a zero wait
    // lasts until a later frame, because of suspendedFrame.
    t->wakeAtUs = t->runner->NowUs() + std::llround(std::max(0.0, m_seconds) * 1e6);
    t->suspendedFrame = t->runner->Frame();
}

bool WaitRoutine::await_ready() const noexcept {
    return !m_handle;
}

void WaitRoutine::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    RoutineTask* t = h.promise().task;
    if (!t) return;
    t->leaf = h;
    t->wait = WaitKind::Routine;
    t->waitFor = m_handle.id;
    t->suspendedFrame = t->runner->Frame();
}

RoutineRunner::~RoutineRunner() {
    for (auto& t : m_tasks)
        if (t->root) t->root.destroy();
}

RoutineHandle RoutineRunner::Start(Routine routine, std::string name) {
    if (!routine.Valid() || routine.Done()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = m_nextId++;
    task->name = std::move(name);
    task->runner = this;
    task->root = routine.Release();
    // The promise must know its task before the first resume, since the awaiters read it from
    // there.
    task->root.promise().task = task.get();
    task->leaf = task->root;
    // Stays valid if the routine itself calls Start and m_tasks grows, because each task has its
    // own heap allocation.
    RoutineTask* raw = task.get();
    m_tasks.push_back(std::move(task));
    RoutineHandle handle{raw->id};
    Resume(*raw);
    if (m_tickDepth == 0) Collect();
    return handle;
}

void RoutineRunner::Resume(RoutineTask& task) {
    task.wait = WaitKind::None;
    task.running = true;
    ++m_tickDepth;
    // Entering and leaving nested routines hops the leaf until a real wait (or the end).
    do {
        task.hop = false;
        task.leaf.resume();
    } while (task.hop && !task.leaf.done());
    --m_tickDepth;
    task.running = false;
}

RoutineTask* RoutineRunner::Find(uint64_t id) const {
    // A stopped task counts as gone even before Collect frees it, which releases routines waiting
    // for it.
    for (auto& t : m_tasks)
        if (t->id == id && !t->stopped && !t->root.done()) return t.get();
    return nullptr;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return Find(handle.id) != nullptr;
}

size_t RoutineRunner::Count() const {
    return static_cast<size_t>(std::count_if(
        m_tasks.begin(), m_tasks.end(), [](auto& t) { return !t->stopped && !t->root.done(); }));
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& t : m_tasks)
        if (t->id == handle.id) t->stopped = true;
    if (m_tickDepth == 0) Collect();
}

void RoutineRunner::Stop(const std::string& name) {
    if (name.empty()) return;
    for (auto& t : m_tasks)
        if (t->name == name) t->stopped = true;
    if (m_tickDepth == 0) Collect();
}

void RoutineRunner::StopAll() {
    for (auto& t : m_tasks)
        t->stopped = true;
    if (m_tickDepth == 0) Collect();
}

void RoutineRunner::Tick(double dt) {
    m_nowUs += std::llround(std::max(0.0, dt) * 1e6);
    ++m_frame;
    ++m_tickDepth;
    // Routines started during this tick wait for the next one; index loop since Start appends.
    const size_t count = m_tasks.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask* t = m_tasks[i].get();
        if (t->stopped || t->running || t->root.done()) continue;
        // Allows one resume per frame: a routine suspended in frame 7 runs again in frame 8 at the
        // earliest.
        if (t->suspendedFrame >= m_frame) continue;
        bool ready = false;
        switch (t->wait) {
            case WaitKind::None:
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::Until:
                ready = m_nowUs >= t->wakeAtUs;
                break;
            case WaitKind::Routine:
                // A waiter placed after its target in m_tasks resumes in the tick the target ends;
                // one placed before it resumes a tick later.
                ready = Find(t->waitFor) == nullptr;
                break;
        }
        if (ready) Resume(*t);
    }
    --m_tickDepth;
    if (m_tickDepth == 0) Collect();
}

void RoutineRunner::Collect() {
    // Destroying a frame can destroy nested Routine objects; never while one is running.
    auto it = std::stable_partition(m_tasks.begin(), m_tasks.end(), [](auto& t) {
        return !(t->running == false && (t->stopped || t->root.done()));
    });
    // Dead tasks leave m_tasks before their frames are destroyed, so destructors that call back
    // into the runner see a consistent list.
    std::vector<std::unique_ptr<RoutineTask>> dead;
    for (auto i = it; i != m_tasks.end(); ++i)
        dead.push_back(std::move(*i));
    m_tasks.erase(it, m_tasks.end());
    for (auto& t : dead) {
        t->root.destroy();
        t->root = {};
    }
}

}  // namespace eng
