// Two starts on the file store with the shipped tables: the keys the first start writes, a
// countdown that runs on while the game is closed, and no table fault along the way.
#include "engine/prefs/ScratchDir.h"
#include "engine/prefs/SqlitePrefs.h"
#include "game/economy/EconomyFixture.h"
#include "refdata/RefDataMgr.h"

class SaveRestartTest : public EconomyFixture {
  protected:
    // A start of the game on the store file: tables, then the economy's boot steps.
    void Start() {
        LocalSave::SetStore(std::make_unique<eng::SqlitePrefs>(dir / "save.db"));
        RefDataMgr::Instance().LoadAll();
        Boot();
    }
    // The process ends: every manager and the store go away.
    void Quit() {
        const int64_t nowMs = clock->NowMs();
        eng::SingletonRegistry::DestroyAll();
        eng::Engine::Reset();
        auto c = std::make_unique<eng::ManualClock>(nowMs, 0);
        clock = c.get();
        eng::Engine::Get().SetClock(std::move(c));
        bus = std::make_unique<BusLog>();
    }
    int Errors() const {
        int n = 0;
        for (auto& [level, text] : log.lines)
            n += level == eng::LogLevel::Error;
        return n;
    }
    test::ScratchDir dir;
};

TEST_F(SaveRestartTest, KeysSurviveARestartAndCountdownsRunOnWhileClosed) {
    Start();
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(LocalSave::GetInt("FACTORY_LEVEL_1", 0), 1);
    EXPECT_EQ(LocalSave::GetInt("1_VaultRoom_LV", 0), 1);
    EXPECT_EQ(StoredText("1_Gold"), "800");
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_0_1", 0), 1);
    EXPECT_FALSE(LocalSave::HasKey("CURRENT_FACTORY_ID_KEY"));
    FloorInfo& second = *Shop(1).GetFloorInfoFromID(1);
    // Research permits the second floor only later; build it anyway to have a countdown.
    (void)Wallet().ForceCredit(1e6);
    const double cash = Wallet().GetGold();
    ASSERT_TRUE(second.TryUnlock());
    const double paid = cash - Wallet().GetGold();
    const int64_t length = second.GetUnlockTime();
    ASSERT_GT(length, 0);
    Quit();

    AdvanceClock(length + 5);
    Start();
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(LocalSave::GetInt("FACTORY_LEVEL_1", 0), 1);
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_0_1", 0), 1);
    EXPECT_EQ(Wallet().GetGold(), cash - paid);
    FloorInfo& again = *Shop(1).GetFloorInfoFromID(1);
    EXPECT_EQ(again.State, RoomState::WaitCutDownUnlock);
    RunFrames(10);
    EXPECT_EQ(again.Lv(), 1);
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_1_1", 0), 1);
    EXPECT_GT(Shops().FactorysPerSecondIncome, 0.0);
}

TEST_F(SaveRestartTest, InsideTheTutorialTheFirstFloorWaitsForTheSecondStartOutsideIt) {
    inTutorial = true;
    Start();
    EXPECT_FALSE(LocalSave::HasKey("FLOOR_LEVEL_0_1"));  // locked, never written
    Quit();
    inTutorial = false;
    Start();
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_0_1", 0), 1);
    EXPECT_EQ(LocalSave::GetInt("Dress_Lv_AddDress_0_1", 0), 1);
}
