#pragma once
// The standard small economy with step rewards on the reception and the make-up room, and a
// research tree that caps ranks, builds floors and ranks the vault.
#include "game/economy/EconomyFixture.h"
#include "research/ResearchInfo.h"
#include "research/ResearchMgr.h"

class UiRulesFixture : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StandardTables();
        const std::vector<double> costs = {1000, 2000, 3000, 4000};
        const std::vector<int> times = {60, 120, 180, 240};
        // Rank 1 steps: 50 and 100 cash, then 2 diamonds; rank 2: the middle step pays nothing.
        AddRoom(kReception, AreaType::Reception, 0, 0, costs, times)->StepRewardList = {
            {50, 100, 2}, {70, 0, 3}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        RefRoom* rest = AddRoom(kRest, AreaType::RestRoom, 1500, 120, costs, times);
        rest->Title = "Staff Lounge";
        auto* profit = AddLine<RefReception>(1, ReceptionType::AddProfit, 0, {10, 25, 45, 70, 100});
        profit->Title = "Profit";
        profit->IconStr = "reception_profit";
        profit->Desc = "Receptionists earn {0} more per couple";
        // Reception rank research: rank 3 after the first, rank 4 after the second.
        AddResearch(1, AreaType::Reception, ResearchType::UpRank, 1, 60, 100, "0", 3);
        AddResearch(2, AreaType::Reception, ResearchType::UpRank, 2, 60, 100, "1", 4);
        // Indoor floor 1 is built after this one.
        AddResearch(3, AreaType::PhotoStudio, ResearchType::NewBuild, 1, 60, 100, "0", 1);
        AddResearch(4, AreaType::Vault, ResearchType::UpRank, 1, 60, 100, "0", 4);
    }
    static ResearchInfo& Research(int index, int shop = 1) {
        return *ResearchMgr::Instance().GetInfo(shop, index);
    }
    static void Complete(int index) {
        ResearchInfo& r = Research(index);
        r.Unlock();
    }
    // Every reception line of shop 1 bought up to its cap at the current rank.
    static void FillReceptionLines() {
        for (auto& [type, line] : Shop(1).dataDic)
            while (!line->IsMax())
                line->LvUp(true);
    }
    // The reception at a rank, its lines capped for it.
    static void SetReceptionRank(int rank) {
        Shop(1).SetLv(rank);
        for (auto& [type, line] : Shop(1).dataDic)
            line->CheckMax({}, 0);
    }
    static void SetReceptionLevels(int each) {
        for (auto& [type, line] : Shop(1).dataDic)
            line->SetLv(each);
    }
    // A second area counting down, so the only builder is at work.
    static void OccupyBuilder() {
        SetCash(Wallet().GetGold() + 2000);
        ASSERT_TRUE(Shop(1).makeupRoomInfo->TryUnlock());
    }
};
