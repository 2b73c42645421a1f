#pragma once
// The running income boosts under the top bar: each kind's multiple and time left, the one
// that runs longest first; hidden while none runs.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/SendValue.h"
#include "core/SubscriptionSet.h"

namespace eng {
class GameObject;
namespace ui {
class Text;
}
}  // namespace eng

class BoostHud {
  public:
    static constexpr int kSlots = 3;
    // root: the prefab's "Boost" node with children Slot0..Slot2, each with a Text "txt".
    explicit BoostHud(eng::GameObject* root);
    void Refresh();
    // What the slots show for the running boosts (multiple, seconds left): "x5 14:59", the
    // longest first, at most kSlots.
    static std::vector<std::string> Texts(std::vector<std::pair<float, int64_t>> running);

  private:
    void OnBoost(const Payload&) { Refresh(); }

    eng::GameObject* m_root = nullptr;
    std::array<eng::GameObject*, kSlots> m_slots{};
    std::array<eng::ui::Text*, kSlots> m_texts{};
    SubscriptionSet m_msgs;  // the boost messages while the HUD stands
};
