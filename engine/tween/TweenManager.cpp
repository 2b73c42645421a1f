/*
 * Holds the tweens that run on their own, moves the active ones once per update by scaled or
 * unscaled time, then sweeps out those that have ended. Killing by target or id only marks tweens,
 * so their slots stay until that sweep. While m_updating is set, the list may grow but must not
 * shrink, because the update loop walks it by index.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace eng {

TweenPtr TweenManager::Add(TweenPtr tween) {
    if (tween) m_tweens.push_back(tween);
    return tween;
}

void TweenManager::Update(const FrameTime& time) {
    Update(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    m_updating = true;
    // Index loop: completion callbacks may start new tweens (they wait for the next frame).
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // The copied pointer stays valid if a callback's Add reallocates the vector or its Detach
        // replaces this slot.
        TweenPtr t = m_tweens[i];
        if (t->IsActive()) t->Advance(t->Unscaled() ? unscaledDt : scaledDt);
    }
    m_updating = false;
    m_tweens.erase(std::remove_if(m_tweens.begin(), m_tweens.end(),
                                  [](const TweenPtr& t) { return !t->IsActive(); }),
                   m_tweens.end());
}

int TweenManager::KillTarget(const void* key, bool complete) {
    if (!key) return 0;
    int n = 0;
    // Completion callbacks may add or detach tweens, so the walk uses a copy; tweens they add are
    // neither killed nor counted.
    auto copy = m_tweens;
    for (auto& t : copy)
        if (t->IsActive() && t->TargetKey() == key) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int TweenManager::KillId(const std::string& id, bool complete) {
    int n = 0;
    auto copy = m_tweens;
    for (auto& t : copy)
        if (t->IsActive() && t->Id() == id) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

void TweenManager::KillAll() {
    auto copy = m_tweens;
    for (auto& t : copy)
        t->Kill(false);
    // Clearing during Update would leave its loop indexing past the end.
    if (!m_updating) m_tweens.clear();
}

void TweenManager::Detach(const TweenPtr& tween) {
    auto it = std::find(m_tweens.begin(), m_tweens.end(), tween);
    if (it == m_tweens.end()) return;
    if (m_updating) {
        // Mid-update: swap in a dead placeholder, swept after the loop.
        auto dead = std::make_shared<Tween>(0.0f);
        dead->Kill();
        *it = dead;
    } else {
        m_tweens.erase(it);
    }
}

size_t TweenManager::Count() const {
    return static_cast<size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](auto& t) { return t->IsActive(); }));
}

bool TweenManager::IsTweening(const void* key) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [key](auto& t) { return t->IsActive() && t->TargetKey() == key; });
}

}  // namespace eng
