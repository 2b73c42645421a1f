/*
 * Moves a pooled icon in two legs: Spawn scatters it to a random point around its start, and
 * Collect flies it to the target. Init comes before Spawn, as it activates the object and sets its
 * icon. The callback waits in action through both legs, and Clear ends the trip by handing the
 * object back to the pool.
 */
#include "economy/FxCoinProxy.h"

#include <glm/gtc/constants.hpp>

#include "core/ObjectPool.h"
#include "core/ToolMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void FxCoinProxy::Init(const std::string& iconStr, int sortLayer) {
    if (!imgCoin) imgCoin = gameObject()->Find("imgIcon");
    m_icon = iconStr;
    m_sortLayer = sortLayer;
    gameObject()->SetActive(true);
}

void FxCoinProxy::Spawn(glm::vec3 spawn, glm::vec3 target, float radius, float scale,
                        bool isCollect, std::function<void()> onArrive) {
    eng::GameObject* go = gameObject();
    go->SetPosition(spawn);
    spawnPos = spawn;
    targetPos = target;
    size = scale;
    action = std::move(onArrive);
    go->SetLocalScale(glm::vec3(scale));
    flyPos = spawn;
    if (radius != 0.0f) {
        // A point above the spawn, turned about it in the screen plane by a random angle.
        const float angle = static_cast<float>(ToolMgr::RangeWithMax(0, 360, RandomStream::Looks));
        flyPos = ToolMgr::GetRotPos(spawn + glm::vec3(0.0f, radius, 0.0f), spawn, angle, false);
    }
    // A move left from an earlier call would pull the same object towards another point.
    if (m_tw) m_tw->Kill();
    const float d = glm::distance(spawn, flyPos);
    // With no distance to scatter there is nothing to animate, so the second leg starts directly
    // if wanted.
    if (d <= 0.0f) {
        if (isCollect) Collect();
        return;
    }
    // A radius of 3 takes 3 / 1.5 = 2 seconds. With isCollect false the icon then rests there
    // until Collect is called.
    m_tw = eng::tw::DOMove(go, flyPos, d / kScatterSpeed);
    m_tw->OnComplete([this, isCollect] {
        if (isCollect) Collect();
    });
}

void FxCoinProxy::Collect() {
    eng::GameObject* go = gameObject();
    const float d = glm::distance(go->position(), targetPos);
    // At speed 8 a distance of 4 takes 0.5 seconds. The shrinking below shares this duration, so
    // the icon reaches scale 1 as it lands.
    const float duration = d / speed;
    if (size > 1.0f) {
        if (m_scaleTw) m_scaleTw->Kill();
        m_scaleTw = eng::tw::DOScale(go, 1.0f, duration);
    }
    if (m_tw) m_tw->Kill();
    m_tw = eng::tw::DOMove(go, targetPos, duration);
    m_tw->SetEase(eng::Ease::Linear);
    m_tw->OnComplete([this] {
        // Clear empties action, so the callback is moved out first. It runs last, when the object
        // is already back in the pool and may be taken again.
        auto arrive = std::move(action);
        action = nullptr;
        Clear();
        if (arrive) arrive();
    });
}

void FxCoinProxy::Clear() {
    // An icon taken off before it lands lets go of its reward, which is then credited.
    action = nullptr;
    if (m_tw) m_tw->Kill();
    if (m_scaleTw) m_scaleTw->Kill();
    m_tw.reset();
    m_scaleTw.reset();
    ObjectPool::Instance().Recycle(gameObject(), true);
}

// Like Clear but without recycling, since the object is going away. The tween callbacks capture
// this, so they must not fire later.
void FxCoinProxy::OnDestroy() {
    action = nullptr;
    if (m_tw) m_tw->Kill();
    if (m_scaleTw) m_scaleTw->Kill();
}
