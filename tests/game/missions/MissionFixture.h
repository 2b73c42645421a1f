#pragma once
// A small mission table: two groups on photo floor 2 and the make-up room.
#include <memory>
#include <string>

#include "core/Send.h"
#include "game/GameFixture.h"
#include "game/SeamDoubles.h"
#include "game/rewards/RewardsFixture.h"
#include "missions/MissionMgr.h"
#include "refdata/RefMission.h"

class MissionFixture : public GameFixture {
  protected:
    static void AddRow(int id, int group, MissionType type, int target, int condition,
                       RewardType reward = RewardType::Coin, double value = 300,
                       MissionMethod method = MissionMethod::Global) {
        auto r = std::make_unique<RefMission>();
        r->MissionId = id;
        r->Group = group;
        r->MissionType = type;
        r->MissionMethod = method;
        r->TargetId = target;
        r->Condition = condition;
        r->Desc = "desc" + std::to_string(id);
        r->RewardType = reward;
        r->RewardValue = value;
        r->GroupReward = 5 * group;
        RefMission::cacheMap().Set(id, std::move(r));
    }
    void SetUp() override {
        GameFixture::SetUp();
        adPasses = std::make_unique<NoAdsPassSeam>();
        AddRow(101, 1, MissionType::FloorAddProfit, 2, 10);
        AddRow(102, 1, MissionType::FloorCustomer, 2, 3, RewardType::Diamond, 7);
        AddRow(103, 1, MissionType::ReceptionAddProfit, 0, 2, RewardType::Item, 1);
        AddRow(201, 2, MissionType::FloorAddProfit, 2, 5);
        AddRow(202, 2, MissionType::MakeupCustomer, 0, 2);
        AddRow(203, 2, MissionType::Spend, 0, 0);
    }
    static void Report(MissionType type, double value, int target = 0, int shop = 0) {
        Send::SendMsg(SendType::MissionValueAdd,
                      {SendValue(type), SendValue(value), SendValue(target), SendValue(shop)});
    }
    MissionInfo* Find(int id) {
        for (auto& [gid, list] : MissionMgr::Instance().GetMissionGroup()->groupMissionList)
            for (auto& m : list)
                if (m->MissionIndex == id) return m.get();
        return nullptr;
    }
    MsgCounter msgs;
    std::unique_ptr<NoAdsPassSeam> adPasses;
};
