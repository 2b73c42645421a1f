#pragma once
// A bus registration that ends with its owner: hold one as a member and the handler is
// unregistered when the member dies (or on Reset), so a closed window or a recycled view
// cannot leave a handler behind. Movable, not copyable.
//   Subscription m_gold = Subscription::Of<&TopDataWindow::OnGold>(SendType::GoldChange, this);
#include <utility>

#include "core/BroadcastCallBack.h"
#include "core/Send.h"
#include "core/SendType.h"

class Subscription {
  public:
    Subscription() = default;
    Subscription(SendType type, BroadcastCallBack callback)
        : m_type(type), m_callback(std::move(callback)) {
        Send::RegisterMsg(m_type, m_callback);
    }
    template <auto Method, typename C>
    static Subscription Of(SendType type, C* receiver) {
        return Subscription(type, BroadcastCallBack::Of<Method>(receiver));
    }

    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept
        : m_type(o.m_type), m_callback(std::exchange(o.m_callback, {})) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            m_type = o.m_type;
            m_callback = std::exchange(o.m_callback, {});
        }
        return *this;
    }

    // Unregisters now; a second call does nothing.
    void Reset() {
        if (!m_callback) return;
        // The bus may already be gone when the world is torn down.
        if (Send::HasInstance()) Send::UnregisterMsg(m_type, m_callback);
        m_callback = {};
    }
    bool active() const { return static_cast<bool>(m_callback); }
    SendType type() const { return m_type; }
    const BroadcastCallBack& callback() const { return m_callback; }

  private:
    SendType m_type = SendType::TimeUpdate;
    BroadcastCallBack m_callback;
};
