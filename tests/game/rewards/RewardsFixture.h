/*
 * Tests built on this name a message type to listen for, act, and then read how often it came and
 * what the last payload held; tips shown to the player gather in a list in the same way. Derived
 * fixtures add their tables in their own SetUp and may replace the tip recorder with one that
 * words its entries differently.
 */
#pragma once
// A fresh world with helpers to put table rows in place and count bus messages.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "core/Send.h"
#include "game/GameFixture.h"
#include "game/SeamDoubles.h"
#include "refdata/RefBoost.h"

class MsgCounter {
  public:
    void Listen(SendType type) {
        Send::RegisterMsg(type,
                          BroadcastCallBack(this, KeyOf(type), [this, type](const Payload& p) {
                              counts[type]++;
                              last[type] = p;
                          }));
    }
    // Looks the type up without inserting it, so a type that was never sent counts as 0 and leaves
    // the map as it was.
    int Count(SendType type) const {
        auto it = counts.find(type);
        return it == counts.end() ? 0 : it->second;
    }
    std::map<SendType, int> counts;
    std::map<SendType, Payload> last;

  private:
    // The address of the map's value is the callback's key. A std::map does not move its nodes, so
    // a type keeps the same address while others are added.
    const void* KeyOf(SendType type) { return &keys[type]; }
    std::map<SendType, char> keys;
};

class RewardsFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        CaptureTips();
    }
    // Tips as their keys, whatever language lookup an earlier test left behind.
    void CaptureTips() {
        tipSeam = std::make_unique<RecordingTipSeam>(tips, &RecordingTipSeam::KeyOnly);
    }
    bool HasTip(const std::string& key) const {
        return std::find(tips.begin(), tips.end(), key) != tips.end();
    }
    std::vector<std::string> tips;
    std::unique_ptr<RecordingTipSeam> tipSeam;
    static void AddBoostRow(int index, BoostType type, float multiple, int time) {
        auto r = std::make_unique<RefBoost>();
        r->Index = index;
        r->BoostType = type;
        r->Multiple = multiple;
        r->Time = time;
        r->IconStr = "boost" + std::to_string(index);
        RefBoost::cacheMap().Set(index, std::move(r));
    }
    int64_t Now() const { return clock->NowSeconds(); }
    MsgCounter msgs;
};
