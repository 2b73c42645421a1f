// Row types: column reading, list columns, lookups, and the boot loading of all tables.
#include <gtest/gtest.h>

#include "boot/SeamWiring.h"
#include "core/CoDelegator.h"
#include "core/LocalAssetMgr.h"
#include "core/ToolMgr.h"
#include "engine/core/Engine.h"
#include "game/GameFixture.h"
#include "refdata/D2TableMgr.h"
#include "refdata/MissionType.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefFactory.h"
#include "refdata/RefFloor.h"
#include "refdata/RefRoom.h"
#include "refdata/RefUnits.h"

namespace {

const std::string kRoomHead =
    "rooms\nIndex\tTitle\tAreaType\tUnlockCost\tUnlockTime\tResearchIndex\tIconStr\tDesc\t"
    "StepUngradeCost\tStepTime\tStepReward\n";

template <typename T>
void LoadText(const std::string& text) {
    D2TableMgr::LoadByTable<T>(T::cacheMap(), D2TableMgr::LoadTableByText("t", text, 2, 3));
}

}  // namespace

class RefRowsTest : public GameFixture {};

// StepReward is split twice, at '|' into steps and at ',' into values. "1,2|3||4,y,5" gives {1,2},
// {3}, {} and {4,5}: the empty step keeps its place so later steps do not shift, while the
// unreadable "y" vanishes.
TEST_F(RefRowsTest, RoomRowReadsEveryColumnAndItsLists) {
    LoadText<RefRoom>(kRoomHead +
                      "104\tPhoto Studio II\tphotostudio\t2500.5\t60\t301\ticon\tdesc\t"
                      "100,x,300\t30,60\t1,2|3||4,y,5\n");
    const RefRoom* r = RefRoom::GetRef(104);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Title, "Photo Studio II");
    EXPECT_EQ(r->AreaType, AreaType::PhotoStudio);
    EXPECT_DOUBLE_EQ(r->UnlockCost, 2500.5);
    EXPECT_EQ(r->UnlockTime, 60);
    EXPECT_EQ(r->ResearchIndex, 301);
    EXPECT_EQ(r->StepUngradeCostList, (std::vector<double>{100, 300}));  // "x" is left out
    EXPECT_EQ(r->StepTimeList, (std::vector<int>{30, 60}));
    const std::vector<std::vector<double>> rewards{{1, 2}, {3}, {}, {4, 5}};
    EXPECT_EQ(r->StepRewardList, rewards);
}

// The blank before 25 does no harm, but "a" is dropped and 45 moves from the fourth place to the
// third. MaxLv itself keeps the raw text.
TEST_F(RefRowsTest, CapListDropsPiecesThatDoNotParse) {
    LoadText<RefFloor>(
        "floor\nIndex\tFloorType\tBaseCost\tTitle\tDefaultLv\tIconStr\tDesc\tMaxLv\n"
        "1\tAddProfit\t10\tProfit\t0\ti\td\t10, 25,a,45\n");
    const RefFloor* f = RefFloor::GetRef(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->MaxLv, "10, 25,a,45");
    EXPECT_EQ(f->MaxLvStepList, (std::vector<int>{10, 25, 45}));
    EXPECT_EQ(f->Type(), FloorType::AddProfit);
}

// A failed lookup returns null and is not remembered, so a caller that asks every frame also logs
// every frame.
TEST_F(RefRowsTest, MissingKeyIsLoggedOnEveryLookup) {
    EXPECT_EQ(RefRoom::GetRef(5), nullptr);
    EXPECT_EQ(RefRoom::GetRef(5), nullptr);
    EXPECT_EQ(log.Count("error RefRoom key:5"), 2);
}

// Commas are accepted only as thousands separators: "1,000" passes, while "1,00" and "12,3456.5"
// fail because a group does not have three digits. Empty text, "nan" and "inf" are refused, so no
// such value can enter a price or a time.
TEST_F(RefRowsTest, ScalarParsingFollowsInvariantRules) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {{"12", true, 12},
                 {" 12 ", true, 12},
                 {"+7", true, 7},
                 {"-3.5", true, -3.5},
                 {"1e3", true, 1000},
                 {".5", true, 0.5},
                 {"1,000", true, 1000},
                 {"abc", false, 0},
                 {"1,00", false, 0},
                 {"12,3456.5", false, 0},
                 {"-2,500.25", true, -2500.25},
                 {"", false, 0},
                 {"nan", false, 0},
                 {"inf", false, 0}};
    for (const auto& c : cases) {
        double v = 0;
        EXPECT_EQ(RefBase::TryParseDouble(c.text, v), c.ok) << c.text;
        // The value is compared on success alone; what a failed parse leaves in v is not part of
        // the contract checked here.
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    int i = 0;
    // Whole numbers are neither truncated nor wrapped: a fraction fails, and so does 99999999999,
    // which is beyond the 32-bit range.
    EXPECT_FALSE(RefBase::TryParseInt("12.5", i));
    EXPECT_FALSE(RefBase::TryParseInt("99999999999", i));
    bool b = false;
    EXPECT_TRUE(RefBase::TryParseBool("TRUE", b) && b);
    EXPECT_TRUE(RefBase::TryParseBool("false", b) && !b);
    EXPECT_FALSE(RefBase::TryParseBool("yes", b));
}

// A piece that does not parse is logged and left out without ending the list, so "1, 2,x,4" still
// yields 4. Enumeration pieces match by name whatever their case.
TEST_F(RefRowsTest, GenericListsParseEachPieceAndReportFailures) {
    EXPECT_EQ(RefBase::GetList<int>("1, 2,x,4", ','), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(log.Has(
        "ParseValue type:Int32, value:x, failed: the text is not a valid value of the type"));
    EXPECT_EQ(RefBase::GetList<MissionType>("vaultrank|Spend", '|'),
              (std::vector<MissionType>{MissionType::VaultRank, MissionType::Spend}));
    EXPECT_EQ(RefBase::ParseValue<float>(""), 0.0f);  // empty text gives the default
    EXPECT_EQ(EnumName(MissionType::PlayTime), "PlayTime");
    EXPECT_EQ(EnumParse<MissionType>("playtime"), MissionType::PlayTime);
    // Passing false makes the name comparison case-sensitive, so "playtime" no longer matches
    // PlayTime.
    EXPECT_EQ(EnumParse<MissionType>("playtime", false), std::nullopt);
    EXPECT_EQ(EnumParse<MissionType>("100"), std::nullopt);  // numbers are not names
}

TEST_F(RefRowsTest, ATableWithoutRowsIsLoggedAsAnError) {
    for (const std::string& text :
         {std::string(), std::string("rooms\n"), kRoomHead, kRoomHead + "\n\n"}) {
        log.lines.clear();
        LoadText<RefRoom>(text);
        const bool logged = std::any_of(log.lines.begin(), log.lines.end(), [](const auto& l) {
            return l.first == eng::LogLevel::Error &&
                   l.second.starts_with("table room has no rows");
        });
        EXPECT_TRUE(logged) << text;
    }
    log.lines.clear();
    LoadText<RefRoom>(kRoomHead + "1\tReception\tReception\t0\t0\t0\ticon\tdesc\t1\t1\t1\n");
    EXPECT_FALSE(log.Contains("has no rows"));
}

// Runs the real boot coroutine over a small data folder that lacks some tables, then reads the
// loading order back from the log.
TEST_F(RefRowsTest, BootLoadsEveryTableInOrderAndMissingOnesStayEmpty) {
    SeamWiring::Instance().Wire();  // amount texts read the units table through its seam
    LocalAssetMgr::Instance().SetRoot(std::string(BS_TEST_DATA_DIR) + "/refdata/mini");
    const auto h = CoDelegator::Instance().Coroutine(RefDataMgr::Instance().Init());
    // The coroutine moves on only when the engine's routines are ticked. The limit of 40 ticks
    // turns a boot that never ends into a failed expectation instead of an endless loop.
    for (int i = 0; i < 40 && CoDelegator::Instance().IsRunning(h); ++i)
        eng::Engine::Get().Routines().Tick(0.016);
    EXPECT_FALSE(CoDelegator::Instance().IsRunning(h));
    EXPECT_TRUE(log.Has("RefDataMgr Init Start!!!"));
    EXPECT_TRUE(log.Has("RefDataMgr Init End!!!"));
    std::vector<std::string> order;
    // "LoadTable:<" is 11 characters long, so the table name starts at position 11 and runs up to
    // '>'. Taking just the "start" lines counts each table once.
    for (const auto& l : log.lines)
        if (l.second.rfind("LoadTable:<", 0) == 0 && l.second.find("start") != std::string::npos)
            order.push_back(l.second.substr(11, l.second.find('>') - 11));
    EXPECT_EQ(order, (std::vector<std::string>(std::begin(RefDataMgr::kTableNames),
                                               std::end(RefDataMgr::kTableNames))));
    EXPECT_TRUE(log.Has("LoadTable:<units> end !!! cnt:3"));
    EXPECT_TRUE(log.Has("LoadTable:<factory> end !!! cnt:2"));
    // A missing file is logged, yet its table still ends with a count of 0 and is no longer
    // pending, so the boot can finish.
    EXPECT_TRUE(log.Has("Failed Load_RefData from refdata/room"));
    EXPECT_TRUE(log.Has("LoadTable:<room> end !!! cnt:0"));
    EXPECT_EQ(RefDataMgr::Instance().Pendings(), 0);
    EXPECT_EQ(RefFactory::cacheMap().Back()->FactoryName, "Second");
    // The big-number display now reads its units from the table (the last row never shows).
    EXPECT_EQ(ToolMgr::GetUnit(1), "K");
    EXPECT_EQ(ToolMgr::GetUnit(2), "M");
    EXPECT_EQ(ToolMgr::GetUnit(3), "");
    // 1234.5 is one step of a thousand, so it becomes 1.2345, shows two decimals and takes the
    // first unit.
    EXPECT_EQ(ToolMgr::ACNum(1234.5), "1.23K");
}

// Guards the shipped data: a single line at any level other than Info fails, and the message shows
// that line.
TEST_F(RefRowsTest, ShippedTablesLoadWithoutADiagnostic) {
    RefDataMgr::Instance().LoadAll();
    for (const auto& l : log.lines)
        EXPECT_EQ(l.first, eng::LogLevel::Info) << l.second;
    EXPECT_EQ(RefUnits::GetRef(0)->Part, "K");
    // At counts positions in table order, while GetRef looks up by key; the first room row carries
    // key 100.
    EXPECT_EQ(RefRoom::cacheMap().At(0)->Index, 100);
}
