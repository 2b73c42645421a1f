#pragma once
// Flying currency icons on the interface: each burst scatters from its start and flies to a
// counter, at most 20 icons however many shares the reward has; every icon that lands hands
// over the shares it carries. Icons are made on demand and reused.
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ObjectHandle.h"

namespace eng {
class GameObject;
}

class FlyIconLayer {
  public:
    static constexpr int kMaxIcons = 20;
    static constexpr float kScatterTime = 0.3f;
    static constexpr float kFlyTime = 0.6f;

    // layer: a full-screen element of the top canvas that holds the icons.
    explicit FlyIconLayer(eng::GameObject* layer);

    static int IconCount(int shares) {
        return shares < 1 ? 1 : shares > kMaxIcons ? kMaxIcons : shares;
    }
    // Shares carried by icon i of n (they add up to the shares).
    static int SharesOf(int shares, int icons, int i);

    // From start to end (points of the layer); onLand(shares) runs as each icon arrives.
    bool Fly(const std::string& sprite, glm::vec2 start, glm::vec2 end, int shares,
             const std::function<void(int shares)>& onLand);
    int Flying() const;
    eng::GameObject* layer() const { return m_layer.Get(); }

  private:
    eng::GameObject* Take();
    eng::ObjectHandle m_layer;
    std::vector<eng::ObjectHandle> m_icons;
};
