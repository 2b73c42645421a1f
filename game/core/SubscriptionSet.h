#pragma once
// The bus handlers of one owner, ended together: a manager's InitMsg adds them and its ClearMsg
// (or the owner's death) clears them; a window adds them when it opens and clears them when it
// closes. Adding a handler the set already holds has no effect, as on the bus.
//   m_msgs.Add<&BoostMgr::OnHideFlyReward>(SendType::HideFlyReward, this);
#include <vector>

#include "core/Subscription.h"

class SubscriptionSet {
  public:
    SubscriptionSet() = default;
    SubscriptionSet(SubscriptionSet&&) noexcept = default;
    SubscriptionSet& operator=(SubscriptionSet&&) noexcept = default;

    void Add(SendType type, const BroadcastCallBack& callback) {
        for (auto& s : m_subs)
            if (s.type() == type && s.callback() == callback) return;
        m_subs.emplace_back(type, callback);
    }
    template <auto Method, typename C>
    void Add(SendType type, C* receiver) {
        Add(type, BroadcastCallBack::Of<Method>(receiver));
    }
    // Unregisters every handler of the set.
    void Clear() { m_subs.clear(); }
    size_t size() const { return m_subs.size(); }
    bool empty() const { return m_subs.empty(); }

  private:
    std::vector<Subscription> m_subs;
};
