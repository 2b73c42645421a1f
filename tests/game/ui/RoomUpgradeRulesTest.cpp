// The room upgrade window's rules: rows, buying, the paid star steps, the rank state and the
// rank-up and skip presses.
#include "game/ui/UiRulesFixture.h"
#include "ui/RoomUpgradeRules.h"

// Checks the decisions behind the room upgrade window without opening a window: a RoomUpgradeRules
// object is bound to one area of shop 1, and the tests read its rows, steps, state and countdown
// as plain values. Open and Reception make the binding; presses go through BuyLine, RankUp and
// Skip, and their effects are read back from the wallet, the shop, the local save and the watched
// messages. Flights turns the recorded coin messages into tuples that can be compared in order.
// Levels and cash are set first, because the result of a press depends on both.
class RoomUpgradeRulesTest : public UiRulesFixture {
  protected:
    // The parent's SetUp fills the tables with rooms, lines and researches, so it has to come
    // before Boot, which sets the shop up from them. The two message types are watched because the
    // tests count them and read their payloads.
    void SetUp() override {
        UiRulesFixture::SetUp();
        Boot();
        bus->Watch(SendType::ShowFlyCoin);
        bus->Watch(SendType::RoomUpgrade);
    }
    // EXPECT_TRUE is used because gtest's fatal ASSERT macros cannot stand in a function that
    // returns a value. SetData also accepts an area that does not fit the type: the PhotoStudio
    // case below passes here and ends up with an empty dataDic.
    RoomUpgradeRules Open(BaseAreaInfo* area, AreaType type) {
        RoomUpgradeRules r;
        EXPECT_TRUE(r.SetData(area, type));
        return r;
    }
    // Each call binds a fresh object to the same shop, which is how the tests imitate closing and
    // reopening the window: whatever survives between two calls lives in the shop or in the save.
    RoomUpgradeRules Reception() { return Open(&Shop(1), AreaType::Reception); }
    // x tells which of the two arrays a position came from and y which step it belongs to, so (5,
    // 0, 0) must be the first step's point from At(5).
    static std::array<glm::vec3, 3> At(float x) {
        return {glm::vec3(x, 0, 0), glm::vec3(x, 1, 0), glm::vec3(x, 2, 0)};
    }
    // The ShowFlyCoin payloads as [type, icons, amount].
    std::vector<std::tuple<CurrencyType, int, double>> Flights() const {
        std::vector<std::tuple<CurrencyType, int, double>> out;
        auto it = bus->sent.find(SendType::ShowFlyCoin);
        // No entry means that no coin message was recorded, which is returned as an empty list so
        // that tests can compare it directly.
        if (it == bus->sent.end()) return out;
        // Payload entry 1 is a position; it is left out of the tuple and checked on its own in the
        // test of the first step.
        for (auto& p : it->second)
            out.emplace_back(p[0].AsEnum<CurrencyType>(), p[2].AsInt(), p[3].AsDouble());
        return out;
    }
};

TEST_F(RoomUpgradeRulesTest, RowsShowLevelRangeCostAndTheirStates) {
    auto rules = Reception();
    ASSERT_EQ(rules.dataDic.size(), 4u);
    EXPECT_EQ(rules.dataDic.begin()->first, static_cast<int>(ReceptionType::AddProfit));
    ReceptionData& profit = *Shop(1).GetData(ReceptionType::AddProfit);
    profit.SetLv(3);
    // The next level costs 40, so 35 is short and exactly 40 is enough: affordable means cash
    // equal to the cost or above it.
    SetCash(35);
    auto v = RoomUpgradeRules::DescribeLine(rules.dataDic.at(0), AreaType::Reception);
    EXPECT_TRUE(v.visible);
    EXPECT_EQ(v.icon, "reception_profit");
    EXPECT_EQ(v.iconAtlas, "UI");
    EXPECT_EQ(v.title, "Profit");
    EXPECT_EQ(v.desc.key, "Receptionists earn {0} more per couple");
    ASSERT_EQ(v.desc.args.size(), 1u);
    EXPECT_EQ(v.desc.args[0].AsString(), "15%");
    EXPECT_EQ(v.level, "3");
    EXPECT_EQ(v.range, "3/10");
    EXPECT_FLOAT_EQ(v.fill, 0.3f);
    EXPECT_FALSE(v.maxed);
    EXPECT_EQ(v.cost, "40");  // column 0, rank 1, fourth level: 10 * 4
    EXPECT_FALSE(v.affordable);
    SetCash(40);
    EXPECT_TRUE(
        RoomUpgradeRules::DescribeLine(rules.dataDic.at(0), AreaType::Reception).affordable);

    profit.SetLv(10);  // the rank's cap
    // At the cap the row stays listed but has nothing left to sell, so the cost text is empty
    // rather than a zero.
    v = RoomUpgradeRules::DescribeLine(rules.dataDic.at(0), AreaType::Reception);
    EXPECT_TRUE(v.maxed);
    EXPECT_TRUE(v.cost.empty());
    EXPECT_TRUE(v.visible);
}

TEST_F(RoomUpgradeRulesTest, LinesWithoutALevelRangeAreNotListedAndPercentsKeepOneDecimal) {
    auto rules = Reception();
    // A line whose cap list is empty spans no levels at any rank.
    ReceptionData& line = *Shop(1).GetData(ReceptionType::Speed);
    line.maxLv = line.preStepStartLv = line.curStepTotalLv = 0;
    const auto speed = RoomUpgradeRules::DescribeLine(
        rules.dataDic.at(static_cast<int>(ReceptionType::Speed)), AreaType::Reception);
    EXPECT_FALSE(speed.visible);
    // The text is the value times 100 with at most one decimal, and a zero decimal is dropped:
    // 0.125 gives 12.5%, 0.05 gives 5% and 0.3333 is shortened to 33.3%.
    const std::pair<float, const char*> cases[] = {
        {0.05f, "5%"}, {0.125f, "12.5%"}, {0.0f, "0%"}, {1.5f, "150%"}, {0.3333f, "33.3%"}};
    for (auto& [value, text] : cases)
        EXPECT_EQ(RoomUpgradeRules::Percent(value), text) << value;
}

TEST_F(RoomUpgradeRulesTest, DressOutfitLineShowsTheOutfitAndTheLoungeHasNoIncome) {
    DressInfo& suit = *Shop(1).DressDic().at(1);
    auto dress = Open(&suit, AreaType::BusinessSuit);
    const auto& outfit = dress.dataDic.at(static_cast<int>(DressType::AddDress));
    EXPECT_TRUE(outfit.addDress);
    // The level in the icon name has a floor of 1, so an outfit line at level 0 shows the same
    // picture as one at level 1.
    EXPECT_EQ(RoomUpgradeRules::DescribeLine(outfit, AreaType::BusinessSuit).icon,
              "Dress/suit_" + std::to_string(std::max(1, outfit.data->Lv())));

    auto lounge = Open(Shop(1).restRoomInfo.get(), AreaType::RestRoom);
    EXPECT_EQ(lounge.dataDic.size(), 3u);
    EXPECT_FALSE(lounge.State().incomePanel);
    auto reception = Reception();
    EXPECT_TRUE(reception.State().incomePanel);
    EXPECT_EQ(reception.State().income, AreaRules::Amount(Shop(1).Gain));

    // A window asked to show an area as something it is not lists nothing.
    auto wrong = Open(&suit, AreaType::PhotoStudio);
    EXPECT_TRUE(wrong.dataDic.empty());
    EXPECT_TRUE(log.Contains("is not one, no lines listed"));
    RoomUpgradeRules none;
    // A null area is refused, and the object must still take calls afterwards: RankUp and Skip
    // answer None instead of reaching for an area.
    EXPECT_FALSE(none.SetData(nullptr, AreaType::Reception));
    EXPECT_EQ(none.RankUp(), PressResult::None);
    EXPECT_EQ(none.Skip(), PressResult::None);
}

TEST_F(RoomUpgradeRulesTest, BuyingALineNeedsCashOnlyAndNeverPassesTheCap) {
    auto rules = Reception();
    const int profit = static_cast<int>(ReceptionType::AddProfit);
    // The first level costs 10, so 5 is refused, and the refusal has to leave the level, the cash
    // and the message count as they were.
    SetCash(5);
    EXPECT_EQ(rules.BuyLine(profit), PressResult::NoCash);
    EXPECT_EQ(Shop(1).GetData(ReceptionType::AddProfit)->Lv(), 0);
    EXPECT_EQ(Wallet().GetGold(), 5);
    EXPECT_EQ(bus->Count(SendType::RoomUpgrade), 0);

    OccupyBuilder();  // no builder free: lines still sell
    // OccupyBuilder raises the cash by 2000 to pay for its own unlock, so the amount is set after
    // it; 10 is the exact price and leaves 0.
    SetCash(10);
    EXPECT_EQ(rules.BuyLine(profit), PressResult::Done);
    EXPECT_EQ(Shop(1).GetData(ReceptionType::AddProfit)->Lv(), 1);
    // The default of -1 tells a missing record from a stored level, so this shows that the
    // purchase reached the save.
    EXPECT_EQ(LocalSave::GetInt(Shop(1).GetData(ReceptionType::AddProfit)->key, -1), 1);
    EXPECT_EQ(Wallet().GetGold(), 0);
    EXPECT_GE(bus->Count(SendType::RoomUpgrade), 1);

    Shop(1).GetData(ReceptionType::AddProfit)->SetLv(10);
    // With this much cash the refusal cannot come from the price, which leaves the cap as the
    // reason; nothing may be charged for it.
    SetCash(1e9);
    EXPECT_EQ(rules.BuyLine(profit), PressResult::None);
    EXPECT_EQ(Shop(1).GetData(ReceptionType::AddProfit)->Lv(), 10);
    EXPECT_EQ(Wallet().GetGold(), 1e9);
    EXPECT_EQ(rules.BuyLine(99), PressResult::None);  // no such line
}

TEST_F(RoomUpgradeRulesTest, AStepIsPaidOnceWhenReachedAndRecordedPerAreaAndRank) {
    // 13 of 40 levels: 0.325, below the first step.
    SetReceptionLevels(3);
    Shop(1).GetData(ReceptionType::AddProfit)->SetLv(4);
    auto rules = Reception();
    EXPECT_EQ(rules.PayReachedSteps(At(0), At(5)), 0.0f);
    EXPECT_TRUE(Flights().empty());
    // A step that is not reached yet shows its reward, here 50; once it is reached and paid, the
    // reward is hidden.
    auto steps = rules.Steps();
    EXPECT_TRUE(steps[0].frames);
    EXPECT_FALSE(steps[0].reached);
    EXPECT_TRUE(steps[0].rewardShown);
    EXPECT_EQ(steps[0].rewardText, "50");

    SetCash(1000);
    // Three lines at 3 and one at 4 made 13 levels; this purchase makes 14 of 40, which crosses
    // the first step.
    ASSERT_EQ(rules.BuyLine(static_cast<int>(ReceptionType::Speed)), PressResult::Done);  // 0.35
    EXPECT_EQ(rules.PayReachedSteps(At(0), At(5)), 0.0f);
    using F = std::tuple<CurrencyType, int, double>;
    // A paid step sends two messages, the reward first and then a single star.
    EXPECT_EQ(Flights(),
              (std::vector<F>{{CurrencyType::Cash, 5, 50.0}, {CurrencyType::Star, 1, 1.0}}));
    // The last message is the star, and it carries the first point of the second array passed in.
    const Payload& star = bus->Last(SendType::ShowFlyCoin);
    EXPECT_EQ(star[1].AsVec3(), glm::vec3(5, 0, 0));
    // The key ends in the rank and then the step, here 1 and 1; the rank 2 test below finds its
    // first step under 2_1. With the rank in the key, a step paid at one rank does not block the
    // same step at the next.
    EXPECT_EQ(LocalSave::GetInt("ROOM_STEP_REWARD_Reception_0_1_1", 0), 1);
    steps = rules.Steps();
    EXPECT_TRUE(steps[0].reached);
    EXPECT_FALSE(steps[0].rewardShown);

    // Reopening the window (a new binding) pays nothing again.
    auto again = Reception();
    again.PayReachedSteps(At(0), At(5));
    EXPECT_EQ(Flights().size(), 2u);

    // The second step reached outside the window (free levels) is paid at the next opening.
    for (auto& [type, line] : Shop(1).dataDic)
        line->SetLv(7);  // 28 of 40
    // The first step is already on record, so this opening adds just the 100 cash and its star,
    // and 2 + 2 messages make 4.
    auto later = Reception();
    later.PayReachedSteps(At(0), At(5));
    ASSERT_EQ(Flights().size(), 4u);
    EXPECT_EQ(Flights()[2], (F{CurrencyType::Cash, 10, 100.0}));
}

TEST_F(RoomUpgradeRulesTest, LastStepPaysDiamondsAndDelaysTheRankState) {
    auto rules = Reception();
    FillReceptionLines();
    // The calls that paid no diamonds returned 0; one that includes the diamond step returns the
    // delay instead. A single call pays all three waiting steps, in step order.
    EXPECT_EQ(rules.PayReachedSteps(At(0), At(5)), RoomUpgradeRules::kDiamondStepDelay);
    using F = std::tuple<CurrencyType, int, double>;
    EXPECT_EQ(Flights(), (std::vector<F>{{CurrencyType::Cash, 5, 50.0},
                                         {CurrencyType::Star, 1, 1.0},
                                         {CurrencyType::Cash, 10, 100.0},
                                         {CurrencyType::Star, 1, 1.0},
                                         {CurrencyType::Diamond, 2, 2.0},
                                         {CurrencyType::Star, 1, 1.0}}));
    // State reports the rank-up at once, so holding it back for the returned delay is left to the
    // caller. The price is the first entry of the reception's cost table.
    const auto s = rules.State();
    EXPECT_TRUE(s.ready);
    EXPECT_TRUE(s.rankUpPanel);
    EXPECT_TRUE(s.rankUpButton);
    EXPECT_FALSE(s.linesPanel);
    EXPECT_EQ(s.cost, AreaRules::Amount(1000));
}

TEST_F(RoomUpgradeRulesTest, AStepWithoutRewardShowsNothingAndPaysNothing) {
    // Rank 2 pays 70, nothing, 3 diamonds.
    SetReceptionRank(2);
    for (auto& [type, line] : Shop(1).dataDic)
        line->SetLv(21);  // 11 of 15 each: past the second step
    auto rules = Reception();
    const auto steps = rules.Steps();
    EXPECT_FALSE(steps[1].frames);
    EXPECT_FALSE(steps[1].rewardShown);
    rules.PayReachedSteps(At(0), At(5));
    using F = std::tuple<CurrencyType, int, double>;
    // The second step has been passed, but with a reward of 0 it sends neither cash nor a star.
    EXPECT_EQ(Flights(),
              (std::vector<F>{{CurrencyType::Cash, 5, 70.0}, {CurrencyType::Star, 1, 1.0}}));
    EXPECT_EQ(LocalSave::GetInt("ROOM_STEP_REWARD_Reception_0_2_1", 0), 1);
}

TEST_F(RoomUpgradeRulesTest, RankStateOffersRankUpResearchOrCountdown) {
    auto rules = Reception();
    auto s = rules.State();
    EXPECT_TRUE(s.linesPanel);
    EXPECT_FALSE(s.rankUpPanel || s.researchPanel || s.arrow || s.countdown);
    EXPECT_EQ(s.rankText.Resolve(), "Rank 1");
    EXPECT_EQ(s.curRank, "I");
    EXPECT_EQ(s.nextRank, "II");

    // Rank 2 with full lines: research 1 (rank 3) is the next one needed.
    SetReceptionRank(2);
    FillReceptionLines();
    // Full lines make the state ready, while can stays false because the next rank waits for a
    // research; RankUp answers None in that state.
    s = rules.State();
    EXPECT_TRUE(s.ready);
    EXPECT_FALSE(s.can);
    EXPECT_TRUE(s.researchPanel);
    EXPECT_TRUE(s.researchGo);
    EXPECT_EQ(s.researchText.key, "  !  Research needs to be completed:{0} {1}");
    EXPECT_EQ(s.researchText.args[0].AsString(), "");  // the reception's row has no title here
    EXPECT_EQ(s.researchText.args[1].AsString(), "I");
    EXPECT_EQ(rules.RankResearch(), &Research(1));
    EXPECT_EQ(rules.RankUp(), PressResult::None);

    // The first research done: the rank-up is offered again.
    Complete(1);
    s = rules.State();
    EXPECT_TRUE(s.can);
    EXPECT_TRUE(s.rankUpButton);

    // Rank 3 capped again: the next research is the second, numeral II.
    SetReceptionRank(3);
    FillReceptionLines();
    EXPECT_EQ(rules.State().researchText.args[1].AsString(), "II");

    // Every rank research done and the cap still not lifted: no numeral, no go button.
    Complete(2);
    // Research 2 lifts the cap to rank 4, and at rank 4 no further rank research exists, so
    // RankResearch returns null and a caller has to expect that.
    SetReceptionRank(4);
    FillReceptionLines();
    s = rules.State();
    EXPECT_TRUE(s.researchPanel);
    EXPECT_FALSE(s.researchGo);
    EXPECT_EQ(s.researchText.args[1].AsString(), "");
    EXPECT_EQ(rules.RankResearch(), nullptr);
}

TEST_F(RoomUpgradeRulesTest, RankUpNeedsAFreeBuilderThenCashAndOnlyInUnlock) {
    auto rules = Reception();
    EXPECT_EQ(rules.RankUp(), PressResult::None);  // lines not full
    FillReceptionLines();

    OccupyBuilder();
    SetCash(5000);
    EXPECT_EQ(rules.RankUp(), PressResult::NoBuilder);
    EXPECT_EQ(Wallet().GetGold(), 5000);
    EXPECT_EQ(Shop(1).State, RoomState::Unlock);

    // The builder is free again, though nobody recounted: the press recounts.
    ASSERT_TRUE(Shop(1).makeupRoomInfo->TrySkipTime(UnLockType::AD));
    EXPECT_EQ(Shop(1).makeupRoomInfo->State, RoomState::Unlock);
    SetCash(999);
    EXPECT_EQ(rules.RankUp(), PressResult::NoCash);
    EXPECT_EQ(Wallet().GetGold(), 999);

    SetCash(1500);
    EXPECT_EQ(rules.RankUp(), PressResult::Done);
    EXPECT_EQ(Wallet().GetGold(), 500);
    EXPECT_EQ(Shop(1).State, RoomState::WaitCutDownUpgrade);
    const auto s = rules.State();
    EXPECT_TRUE(s.rankUpPanel);
    EXPECT_FALSE(s.rankUpButton);  // counting down: no second rank-up
    EXPECT_TRUE(s.countdown);
    EXPECT_EQ(rules.RankUp(), PressResult::None);
    EXPECT_EQ(Wallet().GetGold(), 500);
}

TEST_F(RoomUpgradeRulesTest, SkipOnlyWhileCountingAndPricedByTheMinutesLeft) {
    auto rules = Reception();
    Wallet().SetDiamond(100);
    EXPECT_EQ(rules.Skip(), PressResult::None);  // nothing counts down
    EXPECT_FALSE(rules.Countdown().running);
    FillReceptionLines();
    SetCash(1000);
    ASSERT_EQ(rules.RankUp(), PressResult::Done);  // 60 s to rank 2
    struct Case {
        int64_t elapsed;
        const char* time;
        double price;
        float fill;
    };
    // The prices fit whole minutes left plus one: 60 seconds cost 2 diamonds, 59 and 30 seconds
    // cost 1. The fill is the elapsed time over the 60 seconds.
    const Case cases[] = {
        {0, "00:01:00", 2, 0.0f}, {1, "00:00:59", 1, 1.0f / 60}, {30, "00:00:30", 1, 0.5f}};
    int64_t at = 0;
    for (const auto& c : cases) {
        // elapsed counts from the rank-up but the clock moves by differences, so the three moves
        // are 0, 1 and 29 seconds.
        AdvanceClock(c.elapsed - at);
        at = c.elapsed;
        const auto cd = rules.Countdown();
        EXPECT_TRUE(cd.running);
        EXPECT_EQ(cd.time, c.time);
        EXPECT_EQ(cd.skipPrice, c.price);
        EXPECT_EQ(cd.skipCost, AreaRules::Amount(c.price));
        EXPECT_NEAR(cd.fill, c.fill, 1e-4);
    }
    Wallet().SetDiamond(0);
    EXPECT_EQ(rules.Skip(), PressResult::NoDiamond);
    EXPECT_EQ(Shop(1).State, RoomState::WaitCutDownUpgrade);
    // With 30 seconds left the price is 1, so one diamond pays it exactly. The skip finishes the
    // rank-up on the spot, including the saved level.
    Wallet().SetDiamond(1);
    EXPECT_EQ(rules.Skip(), PressResult::Done);
    EXPECT_EQ(Wallet().Diamond(), 0);
    EXPECT_EQ(Shop(1).Lv(), 2);
    EXPECT_EQ(Shop(1).State, RoomState::Unlock);
    EXPECT_EQ(LocalSave::GetInt("FACTORY_LEVEL_1", 0), 2);
    EXPECT_FALSE(rules.Countdown().running);
}
