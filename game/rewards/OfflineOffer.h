#pragma once
// The offline window's rules: the reward for the counted absence at the current income, paid
// once, doubled after the rewarded ad or tripled for 50 diamonds.
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

#include "core/Singleton.h"

class OfflineOffer : public Singleton<OfflineOffer> {
  public:
    static constexpr int diamondCost = 50;
    // The unpaid offer, kept until it is collected.
    inline static const std::string PENDING_TIME_KEY = "OfflinePendingTime";
    inline static const std::string PENDING_REWARD_KEY = "OfflinePendingReward";

    // Reads an offer left unpaid by the previous run.
    void Load();
    // Adds an absence to the offer (the total within the offline cap) at the current income
    // and opens the window; false (and no window) when there is nothing to pay.
    bool Open(int64_t seconds);
    bool HasPending() const { return reward > 0.0; }
    bool IsOpen() const { return m_open; }

    // The three choices; each returns true when it paid (the window then closes).
    bool Collect(const glm::vec3& windowPos);
    // Pays after the Offline placement completes; nothing if it never does.
    void CollectWithAd(const glm::vec3& windowPos);
    bool CollectWithDiamonds(const glm::vec3& windowPos);

    double reward = 0.0;
    int64_t offSeconds = 0;

  private:
    bool Pay(int multiple, const glm::vec3& windowPos);
    void Store();
    bool m_open = false;
};
