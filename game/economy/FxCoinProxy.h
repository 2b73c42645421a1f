#pragma once
// A flying icon (coin, diamond, star): scatters from where it spawned, then flies to its
// target and runs its action on arrival, before going back to the object pool.
#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class GameObject;
}

class FxCoinProxy : public eng::Component {
  public:
    static constexpr float kScatterSpeed = 1.5f;  // units per second

    void Init(const std::string& iconStr, int sortLayer);
    void Spawn(glm::vec3 spawnPos, glm::vec3 targetPos, float radius, float size, bool isCollect,
               std::function<void()> action);
    void Collect();
    void Clear();
    void OnDestroy() override;

    // What the sprite renderer of "imgIcon" shows: a sprite of the "UI" atlas and its order.
    const std::string& IconName() const { return m_icon; }
    int SortLayer() const { return m_sortLayer; }
    bool Flying() const { return m_tw && m_tw->IsActive(); }

    eng::GameObject* imgCoin = nullptr;
    glm::vec3 spawnPos{0.0f};
    glm::vec3 flyPos{0.0f};
    glm::vec3 targetPos{0.0f};
    float size = 1.0f;
    float speed = 8.0f;
    std::function<void()> action;

  private:
    eng::TweenPtr m_tw;
    eng::TweenPtr m_scaleTw;
    std::string m_icon;
    int m_sortLayer = 0;
};
