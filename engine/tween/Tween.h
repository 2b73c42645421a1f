#pragma once
// One tween: eases a value from its start (taken on the first update after the delay) to an
// end over a duration, on scaled or unscaled time.
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace eng {

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    explicit Tween(float duration) : m_duration(duration < 0 ? 0 : duration) {}
    virtual ~Tween() = default;

    Tween& SetEase(Ease e) {
        m_ease = e;
        return *this;
    }
    Tween& SetDelay(float d) {
        m_delay = d < 0 ? 0 : d;
        return *this;
    }
    // true: runs on real time, unaffected by the time scale (windows while paused).
    Tween& SetUnscaled(bool u) {
        m_unscaled = u;
        return *this;
    }
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        m_loops = loops;
        m_loopType = type;
        return *this;
    }
    Tween& OnComplete(std::function<void()> f) {
        m_onComplete = std::move(f);
        return *this;
    }
    Tween& OnUpdate(std::function<void()> f) {
        m_onUpdate = std::move(f);
        return *this;
    }
    Tween& SetId(std::string id) {
        m_id = std::move(id);
        return *this;
    }
    // Killed silently when the token expires (the target object was destroyed).
    Tween& SetTarget(const void* key, std::weak_ptr<void> alive = {}) {
        m_targetKey = key;
        m_alive = std::move(alive);
        m_hasAlive = !m_alive.expired();
        return *this;
    }

    // complete: jump to the end and run the completion callback first.
    void Kill(bool complete = false);

    bool IsActive() const { return !m_killed && !m_completed; }
    bool IsComplete() const { return m_completed; }
    float Duration() const { return m_duration; }
    float Elapsed() const { return m_elapsed; }
    const std::string& Id() const { return m_id; }
    const void* TargetKey() const { return m_targetKey; }
    bool Unscaled() const { return m_unscaled; }
    bool TargetGone() const { return m_hasAlive && m_alive.expired(); }

    // Moves time on; true while the tween still runs.
    bool Advance(float dt);
    // Puts the tween at a time from its start (delay excluded), for sequences.
    void Goto(float time);

  protected:
    virtual void Capture() {}               // read start values
    virtual void Apply(float /*eased*/) {}  // eased progress, 0..1 (may overshoot)
    float m_duration;

  private:
    void Finish();

    Ease m_ease = Ease::OutQuad;
    float m_delay = 0;
    float m_elapsed = 0;
    float m_delayLeft = -1;
    bool m_unscaled = false;
    int m_loops = 1;  // -1: forever
    int m_loopsDone = 0;
    LoopType m_loopType = LoopType::Restart;
    bool m_captured = false;
    bool m_killed = false;
    bool m_completed = false;
    bool m_hasAlive = false;
    std::string m_id;
    const void* m_targetKey = nullptr;
    std::weak_ptr<void> m_alive;
    std::function<void()> m_onComplete;
    std::function<void()> m_onUpdate;
};

using TweenPtr = std::shared_ptr<Tween>;

// A tween over any value type with a getter and a setter.
template <typename T>
class ValueTween : public Tween {
  public:
    ValueTween(std::function<T()> get, std::function<void(const T&)> set, T end, float duration)
        : Tween(duration), m_get(std::move(get)), m_set(std::move(set)), m_end(end) {}
    // Explicit start value instead of reading it.
    ValueTween& From(T start) {
        m_start = start;
        m_fixedStart = true;
        return *this;
    }

  protected:
    void Capture() override {
        if (!m_fixedStart && m_get) m_start = m_get();
    }
    void Apply(float e) override {
        if (m_set) m_set(m_start + (m_end - m_start) * e);
    }

  private:
    std::function<T()> m_get;
    std::function<void(const T&)> m_set;
    T m_start{};
    T m_end;
    bool m_fixedStart = false;
};

// Runs a callback with the eased progress (paths, shakes, fills driven by hand).
class ProgressTween : public Tween {
  public:
    ProgressTween(std::function<void()> capture, std::function<void(float)> apply, float duration)
        : Tween(duration), m_capture(std::move(capture)), m_apply(std::move(apply)) {}

  protected:
    void Capture() override {
        if (m_capture) m_capture();
    }
    void Apply(float e) override {
        if (m_apply) m_apply(e);
    }

  private:
    std::function<void()> m_capture;
    std::function<void(float)> m_apply;
};

}  // namespace eng
