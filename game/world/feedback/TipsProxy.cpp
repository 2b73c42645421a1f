/*
 * Carries one gem along a world-space curve and runs a callback on arrival; stopping, recycling or
 * destroying the gem drops the callback without running it.
 */
#include "world/feedback/TipsProxy.h"

#include "core/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void TipsProxy::Stop() {
    if (m_tween) m_tween->Kill();
    m_tween.reset();
    m_action = nullptr;
}

void TipsProxy::MoveLocalPath(const std::vector<glm::vec3>& path, float time,
                              std::function<void()> action) {
    Stop();
    eng::GameObject* go = gameObject();
    if (!go) return;
    m_action = std::move(action);
    // The jar stands still while a gem flies: its points are fixed in the world at the start.
    const eng::GameObject* parent = go->parent();
    std::vector<glm::vec3> world;
    world.reserve(path.size());
    for (const glm::vec3& p : path)
        world.push_back(parent ? parent->TransformPoint(p) : p);
    m_tween = eng::tw::DOPath(go, world, time, eng::PathType::CatmullRom);
    m_tween->SetEase(eng::Ease::Linear);
    m_tween->OnComplete([this] {
        m_tween.reset();
        // The callback is moved out and both members are cleared before it runs, so it can recycle
        // this gem or start another flight without destroying itself mid-call.
        auto a = std::move(m_action);
        m_action = nullptr;
        if (a) a();
    });
}

void TipsProxy::Recycle() {
    // Stopped first, so that a gem in the pool holds no running tween or callback.
    Stop();
    if (eng::GameObject* go = gameObject()) ObjectPool::Instance().Recycle(go, true);
}

void TipsProxy::OnDestroy() {
    Stop();
}
