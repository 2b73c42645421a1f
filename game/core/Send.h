#pragma once
// The bus: Send names a SendType and a payload; every handler runs at once, in registration
// order, each inside the engine's guard (a throwing handler is logged, the others still run).
// A handler unregistered during a dispatch is not called by it (its receiver may be gone);
// one registered during a dispatch runs from the next send.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/BroadcastCallBack.h"
#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Guard.h"

template <typename T, typename K>
class BaseSend : public Singleton<K> {
  public:
    struct Entry {
        BroadcastCallBack callback;
        bool removed = false;  // unregistered while a dispatch of its list was running
    };
    struct Channel {
        // A deque: appending keeps references to the other entries valid, so a handler runs in
        // place (no copy per send) even when it registers another.
        std::deque<Entry> entries;
        std::string origin;  // "bus GoldChange", for the guard's log line
        int dispatching = 0;
        bool HasRemoved() const {
            for (auto& e : entries)
                if (e.removed) return true;
            return false;
        }
    };
    std::map<T, Channel> broadcastTable;

    void BaseRegisterMsg(T type, const BroadcastCallBack& cb) {
        auto it = broadcastTable.find(type);
        if (it == broadcastTable.end()) {
            it = broadcastTable.emplace(type, Channel{}).first;
            it->second.origin = "bus " + K::ChannelName(type);
        }
        auto& list = it->second.entries;
        for (auto& c : list)
            if (!c.removed && c.callback == cb) return;
        list.push_back({cb, false});
    }
    void BaseUnregisterMsg(T type, const BroadcastCallBack& cb) {
        auto it = broadcastTable.find(type);
        if (it == broadcastTable.end()) return;
        Channel& ch = it->second;
        for (auto c = ch.entries.begin(); c != ch.entries.end(); ++c)
            if (!c->removed && c->callback == cb) {
                if (ch.dispatching > 0)
                    c->removed = true;  // compacted when the dispatch ends
                else
                    ch.entries.erase(c);
                return;
            }
    }
    void BaseSendMsg(T type, const Payload& objs) {
        auto it = broadcastTable.find(type);
        if (it == broadcastTable.end()) return;
        Channel& ch = it->second;  // map nodes stay put while handlers register others
        // Handlers appended from now on wait for the next send.
        const size_t count = ch.entries.size();
        ++ch.dispatching;
        for (size_t i = 0; i < count; ++i) {
            const Entry& e = ch.entries[i];
            if (e.removed) continue;
            eng::Guard::Run(ch.origin, [&e, &objs] { e.callback(objs); });
        }
        if (--ch.dispatching == 0 && ch.HasRemoved())
            std::erase_if(ch.entries, [](const Entry& e) { return e.removed; });
    }
};

class Send : public BaseSend<SendType, Send> {
  public:
    static std::string ChannelName(SendType type) { return SendTypeName(type); }

    static void RegisterMsg(SendType type, const BroadcastCallBack& cb) {
        Instance().BaseRegisterMsg(type, cb);
    }
    static void UnregisterMsg(SendType type, const BroadcastCallBack& cb) {
        Instance().BaseUnregisterMsg(type, cb);
    }
    static void SendMsg(SendType type, const Payload& objs = {}) {
        Instance().BaseSendMsg(type, objs);
    }

    template <auto Method, typename C>
    static void RegisterMsg(SendType type, C* receiver) {
        RegisterMsg(type, BroadcastCallBack::Of<Method>(receiver));
    }
    template <auto Method, typename C>
    static void UnregisterMsg(SendType type, C* receiver) {
        UnregisterMsg(type, BroadcastCallBack::Of<Method>(receiver));
    }
};
