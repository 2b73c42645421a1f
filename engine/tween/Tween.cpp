/*
 * Turns frame time into eased progress for one tween and hands it to the virtual Apply. Advance
 * drives a tween that runs on its own: it spends the delay, captures the start once, then steps
 * through the loops. Goto places a tween at a given time for a parent instead, and Kill ends it
 * early. Once the killed or the completed flag is set, Advance does nothing more.
 */
#include "engine/tween/Tween.h"
#include "engine/base/Guard.h"

#include <cmath>

namespace eng {

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) {
        // A tween killed during its delay has no start value yet, and Apply may need one.
        if (!m_captured) {
            Capture();
            m_captured = true;
        }
        Apply(EaseValue(m_ease, 1.0f));
        Finish();
        return;
    }
    m_killed = true;
}

void Tween::Finish() {
    m_completed = true;
    if (m_onComplete) {
        auto cb = m_onComplete;  // the callback may drop the last reference to this tween
        if (m_id.empty())
            Guard::Run("tween completion", cb);
        else
            Guard::Run("tween completion " + m_id, cb);
    }
}

void Tween::Goto(float time) {
    if (!m_captured) {
        Capture();
        m_captured = true;
    }
    const float t = m_duration <= 0 ? 1.0f : std::min(1.0f, std::max(0.0f, time / m_duration));
    Apply(EaseValue(m_ease, t));
}

bool Tween::Advance(float dt) {
    if (!IsActive()) return false;
    if (TargetGone()) {
        m_killed = true;
        return false;
    }
    // The initial -1 means the delay has not been loaded yet.
    if (m_delayLeft < 0) m_delayLeft = m_delay;
    if (m_delayLeft > 0) {
        m_delayLeft -= dt;
        if (m_delayLeft > 0) return true;
        // Time left over after the delay moves the tween: with 0.1 left and dt 0.25, it starts
        // with 0.15.
        dt = -m_delayLeft;
        m_delayLeft = 0;
    }
    if (!m_captured) {
        Capture();
        m_captured = true;
    }
    auto self = shared_from_this();  // callbacks may kill or drop this tween
    m_elapsed += dt;
    while (true) {
        const bool end = m_elapsed >= m_duration;
        float t = m_duration <= 0 ? 1.0f : std::min(1.0f, m_elapsed / m_duration);
        const bool backwards = m_loopType == LoopType::Yoyo && (m_loopsDone % 2 == 1);
        Apply(EaseValue(m_ease, backwards ? 1.0f - t : t));
        if (m_onUpdate) Guard::Run("tween update", m_onUpdate);
        if (!IsActive()) return false;
        if (!end) return true;
        ++m_loopsDone;
        if (m_loops >= 0 && m_loopsDone >= m_loops) {
            Finish();
            return false;
        }
        // The overshoot carries into the next loop: duration 1 and elapsed 1.2 leave 0.2, which a
        // Yoyo's second loop shows as 0.8.
        m_elapsed -= m_duration;
        if (m_duration <= 0) return true;  // one loop per frame for empty tweens
        if (m_elapsed < m_duration) {
            t = m_elapsed / m_duration;
            const bool back = m_loopType == LoopType::Yoyo && (m_loopsDone % 2 == 1);
            Apply(EaseValue(m_ease, back ? 1.0f - t : t));
            return true;
        }
    }
}

}  // namespace eng
