// The make-up room, the staff lounge, the dining room and the vault.
#include <limits>

#include "game/economy/EconomyFixture.h"

// Tests take a room from its shop after Boot and drive it by one of two ways: TryUnlock or
// TryUpgrade, which cost cash and run a countdown through RunFrames, or UpgradeSuccess, which
// raises the rank directly. They then check the room, the income of the shops and, for the vault,
// the wallet that follows its rank. Stored ranks and levels have to be set before Boot.
class ServiceRoomTest : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StandardTables();
    }
};

TEST_F(ServiceRoomTest, TheMakeUpRoomEarnsOnceBuilt) {
    // Line keys spell MakeUp with a capital U while the rank key below spells Makeup. Both are
    // names in the save, so changing either spelling would lose stored progress.
    LocalSave::SetInt("MakeUpRoom_Lv_AddProfit_1_1", 4);
    Boot();
    MakeUpRoomInfo& room = *Shop(1).makeupRoomInfo;
    EXPECT_EQ(room.LV_KEY, "MakeupRoom_LV_1_1");
    EXPECT_EQ(room.GetData(MakeUpRoomType::Speed)->key, "MakeUpRoom_Lv_Speed_1_1");
    EXPECT_FLOAT_EQ(static_cast<float>(room.Gain), 372.0f);
    // Gain is already worked out for the unbuilt room, but the shops' income leaves the room out
    // until it has a rank. This value is the baseline for both checks.
    const double before = Shops().FactorysPerSecondIncome;
    SetCash(1e5);
    ASSERT_TRUE(room.TryUnlock());
    EXPECT_EQ(Shops().FactorysPerSecondIncome, before);  // still building
    // 1200 frames of 0.1 s let 120 s pass, which ends the building time.
    RunFrames(1200);
    EXPECT_EQ(room.Lv(), 1);
    // A gain of 372 every 10 s adds 37.2 per second.
    EXPECT_NEAR(Shops().FactorysPerSecondIncome - before, 37.2, 1e-3);
    EXPECT_NE(std::find(events.begin(), events.end(), "MakeUpRoomUnlock [1]"), events.end());
}

TEST_F(ServiceRoomTest, EquipmentChangesOnlyTheLookAndTheRankProgress) {
    // A stored rank of 1 has the room open from the start, so no unlock is needed before its lines
    // are raised.
    LocalSave::SetInt("MakeupRoom_LV_1_1", 1);
    Boot();
    bus->Watch(SendType::MissionValueAdd);
    SetCash(1e5);
    MakeUpRoomInfo& room = *Shop(1).makeupRoomInfo;
    const double gain = room.Gain;
    const float progress = room.GetRoomLvProgress();
    room.GetData(MakeUpRoomType::AddEquipment)->LvUp(false);
    EXPECT_EQ(room.Gain, gain);
    // Equipment levels count towards the room's rank progress even though they leave Gain alone.
    EXPECT_GT(room.GetRoomLvProgress(), progress);
    EXPECT_TRUE(bus->Missions(MissionType::MakeupSpeed).empty());
    room.GetData(MakeUpRoomType::Speed)->LvUp(false);
    EXPECT_EQ(bus->Missions(MissionType::MakeupSpeed).size(), 1u);
    EXPECT_EQ(events.back(), "MakeUpRoom [1, Speed, 1]");
}

TEST_F(ServiceRoomTest, TheLoungeNeverEarns) {
    Boot();
    RestRoomInfo& lounge = *Shop(1).restRoomInfo;
    EXPECT_EQ(lounge.LV_KEY, "RestRoom_LV_1_1");
    EXPECT_EQ(lounge.GetData(RestRoomType::Hire)->GetValue(-1), 1.0f);  // default level 1
    for (int i = 0; i < 5; ++i)
        lounge.UpgradeSuccess();
    EXPECT_EQ(lounge.Gain, 0.0);
    EXPECT_EQ(lounge.GetPerSecondIncome(), 0.0);
    // Floor 0 brings 33.33, the two dress areas 30 each and the last term 20, about 113.33 in all.
    // The lounge has no term here, whatever its rank.
    const double base = 200.0 / 6 + 2 * 150.0 / 5 + 100.0 / 5;
    EXPECT_NEAR(Shops().FactorysPerSecondIncome, base, 1e-9);
    SetCash(1e5);
    lounge.GetData(RestRoomType::Speed)->LvUp(false);
    EXPECT_EQ(events.back(), "StaffLounge [1, Speed, 1]");
}

TEST_F(ServiceRoomTest, DiningLineValues) {
    Boot();
    DiningRoomInfo& room = *Shop(1).diningRoomInfo;
    EXPECT_EQ(room.LV_KEY, "DiningRoom_LV_1_1");
    const DiningRoomData& dessert = *room.GetData(DiningRoomType::Dessert);
    EXPECT_FLOAT_EQ(dessert.GetValue(5), 0.10f);
    // Dessert starts at 0.05 and gains 0.01 a level, so level 5 gives 0.05 + 0.05 = 0.10.
    EXPECT_FLOAT_EQ(dessert.GetValue(0), 0.05f);
    const DiningRoomData& tables = *room.GetData(DiningRoomType::AddEquipment);
    // Both values fit 2 * (level + 1): 2 at level 0 and 8 at level 3.
    EXPECT_EQ(tables.GetValue(0), 2.0f);
    EXPECT_EQ(tables.GetValue(3), 8.0f);
    EXPECT_FLOAT_EQ(room.GetData(DiningRoomType::Speed)->GetValue(10), 0.1f);
    room.UpgradeSuccess();
    EXPECT_NEAR(room.GetPerSecondIncome(), 125.0, 1e-6);
}

TEST_F(ServiceRoomTest, TheVaultSetsTheShopsCashCapacity) {
    Boot();
    bus->Watch(SendType::GoldChange);
    VaultRoomInfo& vault = *Shop(1).vaultRoomInfo;
    EXPECT_EQ(vault.LV_KEY, "VaultRoom_LV_1_1");
    EXPECT_EQ(vault.MaxRank, 10);
    EXPECT_EQ(Wallet().GetVaultRoomLv(), 1);
    SetCash(1e6);
    ASSERT_TRUE(vault.TryUpgrade());  // 100 cash, 10 s
    RunFrames(100);
    EXPECT_EQ(vault.Lv(), 2);
    EXPECT_EQ(Wallet().GetVaultRoomLv(), 2);
    EXPECT_EQ(LocalSave::GetInt("2_VaultRoom_LV", -1), 0);
    EXPECT_EQ(LocalSave::GetInt("1_VaultRoom_LV", -1), 2);
    EXPECT_EQ(Wallet().GetGoldCapacity(-1), CurrencyInfo::maxMoneyCapacity[2]);
    EXPECT_EQ(events.back(), "VaultRoom [1, 2]");
}

TEST_F(ServiceRoomTest, TheVaultRanksUpToTen) {
    LocalSave::SetInt("VaultRoom_LV_1_1", 9);
    Boot();
    VaultRoomInfo& vault = *Shop(1).vaultRoomInfo;
    SetCash(1e6);
    ASSERT_TRUE(vault.TryUpgrade());
    EXPECT_EQ(vault.TotalUnlockTime, 90.0f);
    ASSERT_TRUE(vault.TrySkipTime(UnLockType::AD));
    EXPECT_EQ(vault.Lv(), 10);
    EXPECT_EQ(Wallet().GetGoldCapacity(-1), CurrencyInfo::maxMoneyCapacity[10]);
    EXPECT_TRUE(vault.IsMaxRank());
    EXPECT_FALSE(vault.TryUpgrade());
    EXPECT_EQ(vault.GetData(VaultRoomType::Capacity)->GetValue(-1), 2.0f);
}

TEST_F(ServiceRoomTest, StoredRanksAndLevelsOutOfRangeAreKeptInside) {
    LocalSave::SetInt("VaultRoom_LV_2_2", 12);
    // A level or rank at the largest int would overflow on the next increment, so it has to be
    // brought into range when it is read.
    LocalSave::SetInt("DiningRoom_LV_2_2", std::numeric_limits<int>::max());
    LocalSave::SetInt("RestRoom_LV_2_2", -3);
    LocalSave::SetInt("DiningRoom_Lv_Speed_2_2", std::numeric_limits<int>::max());
    Boot();
    EXPECT_EQ(Shop(2).vaultRoomInfo->Lv(), 10);
    EXPECT_TRUE(log.Contains("stored rank 12 is out of 0..10, using 10"));
    EXPECT_EQ(Shop(2).diningRoomInfo->Lv(), 5);
    EXPECT_EQ(Shop(2).restRoomInfo->Lv(), 0);
    EXPECT_EQ(LocalSave::GetInt("DiningRoom_LV_2_2", 0), 5);  // written back
    const int level = Shop(2).diningRoomInfo->GetData(DiningRoomType::Speed)->Lv();
    // Only a plausible range is checked, so the test does not depend on the exact level limit in
    // the tables.
    EXPECT_GE(level, 0);
    EXPECT_LT(level, 1000);
    EXPECT_TRUE(log.Contains("DiningRoom_Lv_Speed_2_2: stored level"));
}

TEST_F(ServiceRoomTest, RoomsOfOtherShopsStartLocked) {
    Boot();
    FactoryInfo& two = Shop(2);
    // The list type is written out because the pointers have four different types, from which a
    // braced list cannot deduce a common one. They are borrowed with get(), and the shop keeps
    // owning the rooms.
    for (BaseAreaInfo* room :
         std::initializer_list<BaseAreaInfo*>{two.makeupRoomInfo.get(), two.restRoomInfo.get(),
                                              two.diningRoomInfo.get(), two.vaultRoomInfo.get()}) {
        EXPECT_EQ(room->State, RoomState::Lock) << EnumName(room->AreaType);
        EXPECT_EQ(room->FactoryID, 2);
    }
    EXPECT_EQ(two.makeupRoomInfo->LV_KEY, "MakeupRoom_LV_2_2");
}
