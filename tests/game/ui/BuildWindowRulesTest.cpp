// The build window's rules: what a locked area shows, the missing research, building,
// the countdown and its skip, closing on unlock and the tutorial's hold.
#include "game/SeamDoubles.h"
#include "game/ui/UiRulesFixture.h"
#include "missions/IGuideWindowSeam.h"
#include "missions/NullGuideWindowSeam.h"
#include "missions/TutorialMgr.h"
#include "ui/BuildWindowRules.h"

// Opens the rules on areas of a booted world and works them as a window would: Describe gives the
// texts, Build and Skip are the presses, and Update tells what to show now and whether to close.
// The wallet and the clock are set by hand between the steps.
class BuildWindowRulesTest : public UiRulesFixture {
  protected:
    void SetUp() override {
        UiRulesFixture::SetUp();
        Boot();
    }
    // The result is dereferenced unchecked, so the index must exist in that shop. Shops count from
    // 1, floors from 0.
    static FloorInfo& Floor(int index, int shop = 1) {
        return *Shop(shop).GetFloorInfoFromID(index);
    }
    BuildWindowRules Open(BaseAreaInfo* area, AreaType type) {
        BuildWindowRules r;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns the rules.
        EXPECT_TRUE(r.SetData(area, type));
        return r;
    }
    // The first-run tutorial at the step that builds the first floor, with its guide recorded.
    void InUnlockFloorStep() {
        // Puts the tutorial straight into its step without playing up to it. Call it before
        // OnOpened, which is where the rules decide whether to hold the window.
        auto& t = TutorialMgr::Instance();
        t.CurTutorial = TutorialType::BaseTutorial;
        t.baseTutorialState = BaseTutorialState::UnlockFloor;
        guide = std::make_unique<GuideDouble>(*this);
    }
    // Records the spotlight and the hints the window asks of the guide.
    class GuideDouble : public SeamDouble<IGuideWindowSeam, NullGuideWindowSeam> {
      public:
        explicit GuideDouble(BuildWindowRulesTest& t) : test(t) {}
        void NextHint() override { ++test.hints; }
        void FocusTarget(bool isUI, glm::vec3 pos, float radius, bool finger, glm::vec3,
                         float) override {
            // Of the position only whether it is zero is kept, and the last two arguments are
            // dropped; the rest is what the tests compare.
            test.focus.push_back({isUI, pos == glm::vec3(0.0f), radius, finger});
        }
        BuildWindowRulesTest& test;
    };
    std::unique_ptr<GuideDouble> guide;
    struct Focus {
        bool isUI, atZero;
        float radius;
        bool finger;
        // Lets a whole list of recorded spotlights be compared in one check.
        bool operator==(const Focus&) const = default;
    };
    std::vector<Focus> focus;
    int hints = 0;
};

TEST_F(BuildWindowRulesTest, IconTitleDescriptionAndPriceByAreaKind) {
    struct Case {
        BaseAreaInfo* area;
        AreaType type;
        const char* icon;
        const char* name;
    };
    // Each kind is written out because names and icons follow no single pattern: the rest room is
    // called Staff Lounge, and the wedding area has no icon. The vault is taken from shop 2.
    const Case cases[] = {
        {&Floor(4), AreaType::OutdoorPhotoStudio, "photostudio_4", "OutdoorPhotoStudio"},
        {&Floor(1), AreaType::PhotoStudio, "photostudio_1", "PhotoStudio"},
        {Shop(1).makeupRoomInfo.get(), AreaType::MakeUpRoom, "powderRoom", "MakeUpRoom"},
        {Shop(1).restRoomInfo.get(), AreaType::RestRoom, "restRoom", "Staff Lounge"},
        {Shop(1).diningRoomInfo.get(), AreaType::DiningRoom, "diningRoom", "DiningRoom"},
        {Shop(2).vaultRoomInfo.get(), AreaType::Vault, "officeRoom", "Vault"},
        {Shop(1).DressDic().at(0).get(), AreaType::Wedding, "", "Wedding"},
    };
    for (const auto& c : cases) {
        // Names the area in a failure message, as the checks below are the same for each of them.
        SCOPED_TRACE(c.name);
        const auto v = Open(c.area, c.type).Describe();
        EXPECT_EQ(v.iconAtlas, "UI/room");
        EXPECT_EQ(v.icon, c.icon);
        EXPECT_EQ(v.desc.key, "Build a new {0}");
        ASSERT_EQ(v.desc.args.size(), 1u);
        EXPECT_EQ(v.desc.args[0].AsString(), std::string("<color=#06D900>") + c.name + "</color>");
        EXPECT_EQ(v.cost, AreaRules::Amount(c.area->GetUnlockCost()));
    }
    EXPECT_EQ(Open(Shop(1).restRoomInfo.get(), AreaType::RestRoom).Describe().title.key,
              "Staff Lounge");
    // Without an area the data is refused, the window is told to close and a press on Build does
    // nothing.
    BuildWindowRules none;
    EXPECT_FALSE(none.SetData(nullptr, AreaType::PhotoStudio));
    EXPECT_TRUE(none.Update().close);
    EXPECT_EQ(none.Build(), PressResult::None);
}

TEST_F(BuildWindowRulesTest, AFloorResearchDoesNotPermitYetNamesThatResearch) {
    auto floor1 = Open(&Floor(1), AreaType::PhotoStudio);
    auto v = floor1.Describe();
    EXPECT_TRUE(v.researchPanel);
    EXPECT_TRUE(v.researchGo);
    // Compares addresses: the rules must point at the tree's own entry and not at a copy.
    EXPECT_EQ(floor1.researchInfo, &Research(3));
    EXPECT_EQ(v.researchText.key, "Research needs to be completed: {0}");
    EXPECT_EQ(v.researchText.args[0].AsString(), "<color=#06D900>T3 I</color>");
    // What the go button leads to: the research together with the group it stands in.
    const auto target = floor1.Research();
    EXPECT_EQ(target.info, &Research(3));
    EXPECT_EQ(target.group, ResearchMgr::Instance().GetCurFactoryResearchGroupWithAreaType(
                                AreaType::PhotoStudio, 1));
    // Outdoor floor 4 needs none.
    EXPECT_FALSE(Open(&Floor(4), AreaType::OutdoorPhotoStudio).Describe().researchPanel);
    // Floor 2 waits for a research the tree does not have: the panel without a go button.
    auto floor2 = Open(&Floor(2), AreaType::PhotoStudio);
    // The panel and its go button are separate answers. Research is still missing, so the panel
    // shows, but there is no entry to go to.
    EXPECT_EQ(floor2.researchInfo, nullptr);
    EXPECT_TRUE(floor2.Describe().researchPanel);
    EXPECT_FALSE(floor2.Describe().researchGo);
    EXPECT_TRUE(log.Contains("waits for research the tree does not name"));
    // Once the research is done the panel goes.
    Complete(3);
    EXPECT_FALSE(Open(&Floor(1), AreaType::PhotoStudio).Describe().researchPanel);
}

TEST_F(BuildWindowRulesTest, BuildNeedsAFreeBuilderThenCashAndLeavesCountdownAndSkip) {
    auto rules = Open(&Floor(1), AreaType::PhotoStudio);  // 500 cash, 60 s; research missing
    OccupyBuilder();
    // The full price is in the wallet, so the refusal below can only come from the builder, which
    // is asked about before the cash.
    SetCash(500);
    EXPECT_EQ(rules.Build(), PressResult::NoBuilder);
    EXPECT_EQ(Wallet().GetGold(), 500);
    // The make-up room is what keeps the builder busy; finishing it by an ad sets the builder
    // free.
    ASSERT_TRUE(Shop(1).makeupRoomInfo->TrySkipTime(UnLockType::AD));
    // One short of the price of 500, and the refusal must leave it untouched.
    SetCash(499);
    EXPECT_EQ(rules.Build(), PressResult::NoCash);
    EXPECT_EQ(Wallet().GetGold(), 499);
    auto r = rules.Update();
    EXPECT_TRUE(r.buildButton);
    EXPECT_FALSE(r.countdown.running);  // no skip before the construction starts
    EXPECT_EQ(rules.Skip(), PressResult::None);

    SetCash(500);
    EXPECT_EQ(rules.Build(), PressResult::Done);  // research does not hold the build back
    EXPECT_EQ(Wallet().GetGold(), 0);
    EXPECT_EQ(Floor(1).State, RoomState::WaitCutDownUnlock);
    // A second press during the construction does nothing, so the floor is not paid for twice.
    EXPECT_EQ(rules.Build(), PressResult::None);
    r = rules.Update();
    EXPECT_FALSE(r.close);
    EXPECT_FALSE(r.buildButton);
    ASSERT_TRUE(r.countdown.running);
    EXPECT_EQ(r.countdown.time, "00:01:00");
    // The prices checked here fit one diamond plus one for each full minute left: 60 s cost 1 + 1
    // = 2, 59 s cost 1 and 300 s cost 1 + 5 = 6.
    EXPECT_EQ(r.countdown.skipPrice, 2);  // 60 s left
    AdvanceClock(1);
    EXPECT_EQ(rules.Update().countdown.skipPrice, 1);  // 59 s left
    EXPECT_EQ(rules.Update().countdown.time, "00:00:59");
}

TEST_F(BuildWindowRulesTest, ClosesItselfOnceTheAreaIsUnlockedBySkipOrByTime) {
    auto rules = Open(&Floor(4), AreaType::OutdoorPhotoStudio);
    SetCash(5000);
    ASSERT_EQ(rules.Build(), PressResult::Done);
    // One diamond short; the failed skip must neither take the 5 nor close the window.
    Wallet().SetDiamond(5);
    EXPECT_EQ(rules.Skip(), PressResult::NoDiamond);  // 300 s left: 6 diamonds
    EXPECT_EQ(Wallet().Diamond(), 5);
    EXPECT_FALSE(rules.Update().close);
    Wallet().SetDiamond(6);
    EXPECT_EQ(rules.Skip(), PressResult::Done);
    EXPECT_EQ(Wallet().Diamond(), 0);
    EXPECT_EQ(Floor(4).Lv(), 1);
    EXPECT_TRUE(rules.Update().close);

    auto other = Open(Shop(1).makeupRoomInfo.get(), AreaType::MakeUpRoom);  // 120 s
    SetCash(2000);
    ASSERT_EQ(other.Build(), PressResult::Done);
    // This time the wait ends by the clock. The frames after it give the world its chance to
    // finish the construction.
    AdvanceClock(120);
    RunFrames(10);
    EXPECT_TRUE(other.Update().close);
}

// A first launch: the shop starts in the tutorial, so its first floor stays locked.
class BuildWindowTutorialTest : public BuildWindowRulesTest {
  protected:
    // Goes past the parent's SetUp to the one above it, because that would boot before the
    // tutorial flag is set.
    void SetUp() override {
        UiRulesFixture::SetUp();
        inTutorial = true;
        Boot();
    }
};

TEST_F(BuildWindowTutorialTest, TutorialHoldsTheWindowUntilTheSkipIsPaid) {
    InUnlockFloorStep();
    auto rules = Open(&Floor(0), AreaType::PhotoStudio);
    ASSERT_EQ(Floor(0).State, RoomState::Lock);
    // Being in the tutorial step alone does not hold the window; the hold begins with OnOpened.
    EXPECT_TRUE(rules.CanClose());
    rules.OnOpened();
    EXPECT_TRUE(rules.inGuide);
    EXPECT_FALSE(rules.CanClose());

    SetCash(5000);
    ASSERT_EQ(rules.Build(), PressResult::Done);
    // Starting the construction moves the guide on: one spotlight on the UI, at position zero with
    // radius 100 and no finger, and one hint.
    EXPECT_EQ(focus, (std::vector<Focus>{{true, true, 100.0f, false}}));
    EXPECT_EQ(hints, 1);

    // A skip that cannot be paid must leave both the step and the hold as they are.
    Wallet().SetDiamond(0);
    EXPECT_EQ(rules.Skip(), PressResult::NoDiamond);
    EXPECT_EQ(TutorialMgr::Instance().baseTutorialState, BaseTutorialState::UnlockFloor);
    EXPECT_FALSE(rules.CanClose());

    Wallet().SetDiamond(10);
    EXPECT_EQ(rules.Skip(), PressResult::Done);
    EXPECT_EQ(TutorialMgr::Instance().baseTutorialState, BaseTutorialState::LookFamale);
    EXPECT_TRUE(rules.CanClose());
    // The paid skip asks for one more spotlight.
    EXPECT_EQ(focus.size(), 2u);

    // Outside that step the window opens without a hold.
    BuildWindowRules later = Open(Shop(1).makeupRoomInfo.get(), AreaType::MakeUpRoom);
    later.OnOpened();
    EXPECT_TRUE(later.CanClose());
}

TEST_F(BuildWindowTutorialTest, TutorialStepEndsWhenTheFloorCountdownRunsOutByItself) {
    InUnlockFloorStep();
    auto rules = Open(&Floor(0), AreaType::PhotoStudio);
    rules.OnOpened();
    SetCash(5000);
    ASSERT_EQ(rules.Build(), PressResult::Done);
    // A day is far more than the floor needs, and nobody presses Skip here.
    AdvanceClock(24 * 3600);
    RunFrames(10);
    ASSERT_TRUE(Floor(0).IsUnlock());
    EXPECT_TRUE(rules.Update().close);
    // Not left restricted until a restart: the step moved on and the hold is gone.
    EXPECT_EQ(TutorialMgr::Instance().baseTutorialState, BaseTutorialState::LookFamale);
    EXPECT_TRUE(rules.CanClose());
    // Asks Update again: a window that closes must not leave the tutorial behind in the step it
    // was holding for.
    EXPECT_FALSE(rules.Update().close &&
                 TutorialMgr::Instance().baseTutorialState != BaseTutorialState::LookFamale);
}

TEST_F(BuildWindowTutorialTest, TutorialReactsOnlyToTheFirstShopsFirstFloor) {
    InUnlockFloorStep();
    // Plenty of both, so that neither price gets in the way of building and skipping.
    SetCash(50000);
    Wallet().SetDiamond(100);
    // The step waits for floor 0. An indoor floor and the outdoor one stand for the others, and
    // going through with them must not end it.
    for (int index : {1, 4}) {
        auto rules =
            Open(&Floor(index), index < 4 ? AreaType::PhotoStudio : AreaType::OutdoorPhotoStudio);
        rules.OnOpened();
        EXPECT_FALSE(rules.inGuide) << index;
        EXPECT_TRUE(rules.CanClose()) << index;
        // Skipping at once also frees the builder for the next floor in the loop.
        if (rules.Build() == PressResult::Done) rules.Skip();
        EXPECT_EQ(TutorialMgr::Instance().baseTutorialState, BaseTutorialState::UnlockFloor)
            << index;
    }
    // Neither floor's construction moved the guide on.
    EXPECT_EQ(hints, 0);
}
