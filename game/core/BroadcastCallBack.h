#pragma once
// A bus callback. Two callbacks are equal when they call the same method on the same receiver.
#include <functional>
#include <utility>

#include "core/SendValue.h"

class BroadcastCallBack {
  public:
    using Fn = std::function<void(const Payload&)>;

    BroadcastCallBack() = default;
    // key tells methods of one receiver apart; any stable address will do.
    BroadcastCallBack(const void* receiver, const void* key, Fn fn)
        : m_receiver(receiver), m_key(key), m_fn(std::move(fn)) {}

    // BroadcastCallBack::Of<&Window::OnGold>(this)
    template <auto Method, typename C>
    static BroadcastCallBack Of(C* receiver) {
        return BroadcastCallBack(receiver, KeyOf<Method>(),
                                 [receiver](const Payload& p) { (receiver->*Method)(p); });
    }

    void operator()(const Payload& p) const {
        if (m_fn) m_fn(p);
    }
    bool operator==(const BroadcastCallBack& o) const {
        return m_receiver == o.m_receiver && m_key == o.m_key;
    }
    explicit operator bool() const { return static_cast<bool>(m_fn); }
    const void* receiver() const { return m_receiver; }

  private:
    template <auto Method>
    static const void* KeyOf() {
        static const char tag = 0;  // one address per method
        return &tag;
    }
    const void* m_receiver = nullptr;
    const void* m_key = nullptr;
    Fn m_fn;
};
