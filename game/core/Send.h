#pragma once
// The bus: Send names a SendType and a payload; every handler runs at once, in order.
#include <map>
#include <vector>

#include "core/BroadcastCallBack.h"
#include "core/SendType.h"
#include "core/Singleton.h"

template <typename T, typename K>
class BaseSend : public Singleton<K> {
  public:
    std::map<T, std::vector<BroadcastCallBack>> broadcastTable;

    void BaseRegisterMsg(T type, const BroadcastCallBack& cb) {
        auto& list = broadcastTable[type];
        for (auto& c : list)
            if (c == cb) return;
        list.push_back(cb);
    }
    void BaseUnregisterMsg(T type, const BroadcastCallBack& cb) {
        auto it = broadcastTable.find(type);
        if (it == broadcastTable.end()) return;
        auto& list = it->second;
        for (auto c = list.begin(); c != list.end(); ++c)
            if (*c == cb) {
                list.erase(c);
                return;
            }
    }
    void BaseSendMsg(T type, const Payload& objs) {
        auto it = broadcastTable.find(type);
        if (it == broadcastTable.end()) return;
        // A copy: handlers added or removed now take effect from the next send.
        const std::vector<BroadcastCallBack> copy = it->second;
        for (auto& cb : copy)
            cb(objs);
    }
};

class Send : public BaseSend<SendType, Send> {
  public:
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
