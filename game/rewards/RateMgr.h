#pragma once
// Asks for a rating at fixed points of progress (one: photo floor 1 at rank 15).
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

    // (floor id, rank) pairs that open the rating window.
    std::vector<std::pair<int, int>> ratePoints{{1, 15}};

  private:
    void OnShowRate(const Payload& p);
    SubscriptionSet m_msgs;  // the handlers InitMsg adds and ClearMsg ends
};
