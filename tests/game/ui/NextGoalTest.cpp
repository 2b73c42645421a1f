// The HUD's one pointer: which purchase lifts the studio's bottleneck, and that the finger
// gives way to every window and stays away once a window opened.
#include <gtest/gtest.h>

#include "economy/FloorInfo.h"
#include "economy/RestRoomInfo.h"
#include "economy/VaultRoomInfo.h"
#include "game/economy/EconomyFixture.h"
#include "ui/NextGoalRules.h"

namespace {

class NextGoalTest : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StandardTables();
        Boot();
    }
    static NextGoalPick Pick(bool vaultFull, bool queueFull, bool builderFree = true) {
        NextGoalRules::Studio s;
        s.vaultFull = vaultFull;
        s.queueFull = queueFull;
        s.builderFree = builderFree;
        return NextGoalRules::Pick(Shop(1), s);
    }
};

TEST_F(NextGoalTest, TheBottleneckNamesOnePurchaseThePurseCanPay) {
    FactoryInfo& shop = Shop(1);
    VaultRoomInfo& vault = *shop.vaultRoomInfo;
    RestRoomInfo& lounge = *shop.restRoomInfo;
    ASSERT_TRUE(vault.IsUnlock());  // a new shop's vault stands at rank 1
    ASSERT_FALSE(lounge.IsUnlock());

    // Nothing affordable: no pointer, whatever the studio lacks.
    SetCash(0);
    EXPECT_EQ(Pick(true, true).goal, NextGoal::None);

    // A full vault comes first (its rank-up): everything past it is lost.
    SetCash(std::max(vault.GetUpgradeCost(), lounge.GetUnlockCost()));
    NextGoalPick p = Pick(true, false);
    EXPECT_EQ(p.goal, NextGoal::Vault);
    EXPECT_EQ(p.area, &vault);
    // Without the vault full, the missing photographer: the staff lounge.
    p = Pick(false, false);
    EXPECT_EQ(p.goal, NextGoal::Photographer);
    EXPECT_EQ(p.area, &lounge);
    EXPECT_NE(p.Key(), Pick(true, false).Key());
    // Every pick needs a builder.
    EXPECT_EQ(Pick(true, false, false).goal, NextGoal::None);

    // The lounge built, at the rank research opens up to: a full queue asks for the next
    // photo floor that can be built.
    lounge.SetLv(BaseAreaInfo::kRankCapWithoutResearch);
    lounge.State = RoomState::Unlock;
    shop.floorDic.at(0)->SetLv(1);
    shop.floorDic.at(0)->State = RoomState::Unlock;
    EXPECT_EQ(Pick(false, false).goal, NextGoal::None);
    // Floor 1 waits for its build research: nothing the purse can do for the queue yet.
    ASSERT_FALSE(shop.floorDic.at(1)->CanUnlockNew());
    EXPECT_EQ(Pick(false, true).goal, NextGoal::None);
    // Once it may be built (an outdoor floor needs no research), a full queue points at it.
    FloorInfo* outdoor = nullptr;
    for (auto& [i, f] : shop.floorDic)
        if (!outdoor && !f->IsUnlock() && f->CanUnlockNew()) outdoor = f.get();
    ASSERT_NE(outdoor, nullptr);
    SetCash(outdoor->GetUnlockCost());
    p = Pick(false, true);
    EXPECT_EQ(p.goal, NextGoal::NewFloor);
    EXPECT_EQ(p.area, outdoor);
    // A rank-up that is ready comes before it (the lounge's own, once it may rank up again).
    lounge.SetLv(1);
    SetCash(std::max(outdoor->GetUnlockCost(), lounge.GetUpgradeCost()));
    p = Pick(false, true);
    EXPECT_EQ(p.goal, NextGoal::RankUp);
    EXPECT_EQ(p.area, &lounge);
}

}  // namespace
