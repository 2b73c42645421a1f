#pragma once
// Asks for a rating once, at a point of progress a player reaches (the first photo floor of
// the first shop at its top rank).
#include <string>
#include <utility>
#include <vector>

#include "core/SendValue.h"
#include "core/Singleton.h"
#include "core/SubscriptionSet.h"

class RateMgr : public Singleton<RateMgr> {
  public:
    void Init();
    void Clear() { ClearMsg(); }
    void ClearMsg();

    inline static const std::string PROMPTED_KEY = "RatePrompted";
    // (floor id, rank) pairs that open the rating window, the first one reached only.
    std::vector<std::pair<int, int>> ratePoints{{0, 5}};

  private:
    void OnShowRate(const Payload& p);
    SubscriptionSet m_msgs;  // the handlers InitMsg adds and ClearMsg ends
};
