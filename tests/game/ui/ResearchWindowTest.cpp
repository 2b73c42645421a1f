// The research window and the detail window on their shipped templates: which cards each panel
// shows, start, skip and slot rules through the buttons, the tree's rows and links, and the
// faults the windows must not have (a stale skip, a card or cell that is not there).
#include <array>

#include "boot/GameComponents.h"
#include "boot/SeamWiring.h"
#include "core/LocalAssetMgr.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "engine/host/EngineComponents.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/UiRulesFixture.h"
#include "research/ResearchGroup.h"
#include "ui/OVMsgTipWindow.h"
#include "ui/ResearchDetailWindow.h"
#include "ui/ResearchGroupView.h"
#include "ui/ResearchInfoView.h"
#include "ui/ResearchLink.h"
#include "ui/ResearchLinkProxy.h"
#include "ui/ResearchStepView.h"
#include "ui/ResearchWindow.h"
#include "ui/ResearchWindowRules.h"
#include "ui/WorkingTipWindow.h"

namespace {

class ResearchWindowTest : public UiRulesFixture {
  protected:
    void SetUp() override {
        UiRulesFixture::SetUp();
        // Beside the fixture's tree (1, 2 reception ranks; 3 a floor; 4 the vault): a dress
        // rank, a make-up profit, and a reception profit at step 4 (step 3 left empty) that
        // waits on rank 2, on a row that does not exist and on the vault's research.
        AddResearch(20, AreaType::Wedding, ResearchType::UpRank, 1, 60, 100, "0", 3);
        AddResearch(30, AreaType::MakeUpRoom, ResearchType::UpProfit, 1, 120, 300, "0", 0.25f);
        AddResearch(5, AreaType::Reception, ResearchType::UpProfit, 4, 600, 500, "2,99,4", 0.25f)
            ->Desc = "{0} earns {1} more";
        for (auto& [key, row] : RefResearch::cacheMap())
            row->IconStr = "research_uprank";
        LocalAssetMgr::Instance().SetRoot(BS_DEFAULT_ASSET_DIR);
        eng::Engine::Get().System<eng::InputSystem>().SetScreenSize({1080, 1920});
        eng::Engine::Get().System<eng::ui::UiSystem>().Sprites().SetRoot(
            std::string(BS_DEFAULT_ASSET_DIR) + "/Atlas");
        eng::RegisterEngineComponents();
        RegisterGameComponents();
        Boot();
        SeamWiring::Instance().Wire();
        bus->Watch(SendType::ResearchUnlock);
        bus->Watch(SendType::ResearchStart);
    }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            eng::Engine::Get().Time().Advance(dt);
            WindowMgr::Instance().Update(static_cast<float>(dt));
            eng::Engine::Get().UpdateSystems();
        }
    }
    // Seconds pass on the wall clock; the last one is a frame, so the timers are checked.
    void Wait(int seconds) {
        AdvanceClock(seconds - 1);
        RunFrames(1, 1.0f);
    }
    ResearchWindow* OpenResearch() {
        WindowMgr::Instance().OpenWindow<ResearchWindow>();
        Frames(30);
        return ResearchWindow::Instance();
    }
    // The detail window on a group, opened through its card's go button.
    ResearchDetailWindow* OpenTree(AreaType area) {
        ResearchWindow* w = OpenResearch();
        ResearchGroupView* card = Card(w->unlockPanel, area);
        if (!card) return nullptr;
        Click(card->gameObject(), "btnGo");
        Frames(30);
        return ResearchDetailWindow::Instance();
    }
    static ResearchGroupView* Card(const ResearchGroupPanel& panel, AreaType area) {
        for (ResearchGroupView* c : panel.cards)
            if (c->areaGroup && c->areaGroup->area == area && c->gameObject()->activeSelf())
                return c;
        return nullptr;
    }
    static std::vector<AreaType> CardAreas(const ResearchGroupPanel& panel) {
        std::vector<AreaType> out;
        for (ResearchGroupView* c : panel.cards)
            if (c->areaGroup && c->gameObject()->activeSelf()) out.push_back(c->areaGroup->area);
        return out;
    }
    void ExpectAllBound() const {
        for (auto& [level, line] : log.lines)
            EXPECT_TRUE(line.find("condition 99") != std::string::npos ||
                        (line.find("no child") == std::string::npos &&
                         line.find("has no ") == std::string::npos &&
                         line.find("Sprite is null") == std::string::npos &&
                         line.find("no icon") == std::string::npos))
                << line;
    }
    static bool Shown(eng::GameObject* root, const char* path) {
        eng::GameObject* go = root ? root->Find(path) : nullptr;
        EXPECT_NE(go, nullptr) << path;
        return go && go->activeInHierarchy();
    }
    // As a tap would: nothing happens on a hidden button.
    static void Tap(eng::GameObject* root, const char* path) {
        eng::GameObject* go = root ? root->Find(path) : nullptr;
        ASSERT_NE(go, nullptr) << path;
        if (go->activeInHierarchy()) go->GetComponent<eng::ui::Button>()->Click();
    }
    // Whatever its state: what a press that was already on its way would do.
    static void Click(eng::GameObject* root, const char* path) {
        eng::GameObject* go = root ? root->Find(path) : nullptr;
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<eng::ui::Button>()->Click();
    }
    static std::string TextOf(eng::GameObject* root, const char* path) {
        eng::GameObject* go = root ? root->Find(path) : nullptr;
        auto* t = go ? go->GetComponent<eng::ui::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static std::string Tip() {
        OVMsgTipWindow* t = OVMsgTipWindow::Instance();
        if (!t || !t->hasOpen) return "";
        return TextOf(t->gameObject(), "Root/Text");
    }
    static void Select(ResearchDetailWindow* w, int index) {
        ResearchInfoView* cell = w->CellOf(Research(index));
        ASSERT_NE(cell, nullptr) << index;
        Click(cell->gameObject(), "btn");
    }
    static bool BusyTipOpen() {
        WorkingTipWindow* t = WorkingTipWindow::Instance();
        return t && t->hasOpen && !t->isWorker;
    }
};

}  // namespace

TEST_F(ResearchWindowTest, PanelsSplitBuiltAreasFromAreasStillToBuild) {
    ResearchWindow* w = OpenResearch();
    ASSERT_NE(w, nullptr);
    ExpectAllBound();
    // Built: the reception, the dress group always, the first floor and the vault; to build:
    // the make-up room. Groups without research (lounge, dining, garden) have no card.
    EXPECT_EQ(CardAreas(w->unlockPanel),
              (std::vector<AreaType>{AreaType::Reception, AreaType::Dress, AreaType::PhotoStudio,
                                     AreaType::Vault}));
    EXPECT_EQ(CardAreas(w->lockPanel), std::vector<AreaType>{AreaType::MakeUpRoom});
    ResearchGroupView* reception = Card(w->unlockPanel, AreaType::Reception);
    eng::GameObject* card = reception->gameObject();
    EXPECT_EQ(TextOf(card, "txtTitle"), "R1");
    EXPECT_EQ(TextOf(card, "Progress/txt"), "0/3");
    EXPECT_TRUE(Shown(card, "btnGo"));
    EXPECT_FALSE(Shown(card, "btnBuild"));
    EXPECT_FALSE(Shown(card, "Line"));
    eng::GameObject* makeup = Card(w->lockPanel, AreaType::MakeUpRoom)->gameObject();
    EXPECT_TRUE(Shown(makeup, "lock"));
    EXPECT_FALSE(Shown(makeup, "btnGo"));
    EXPECT_TRUE(Shown(makeup, "btnBuild"));
    EXPECT_EQ(TextOf(makeup, "btnBuild/txtCost"), AreaRules::Amount(2000));
    // A completed research counts on its card at the next opening.
    Complete(1);
    WindowMgr::Instance().CloseWindow<ResearchWindow>();
    Frames(30);
    OpenResearch();
    EXPECT_EQ(TextOf(Card(w->unlockPanel, AreaType::Reception)->gameObject(), "Progress/txt"),
              "1/3");
}

TEST_F(ResearchWindowTest, ResearchStartsOnCashAndAFreeSlotAndIsSkippedWithDiamonds) {
    ResearchDetailWindow* d = OpenTree(AreaType::Reception);
    ASSERT_NE(d, nullptr);
    ExpectAllBound();
    eng::GameObject* root = d->gameObject();
    EXPECT_FALSE(Shown(root, "Root/Detail"));
    EXPECT_TRUE(Shown(root, "Root/txtHint"));
    Select(d, 1);
    EXPECT_TRUE(Shown(root, "Root/Detail/btnResearch"));
    EXPECT_EQ(TextOf(root, "Root/Detail/btnResearch/txtCost"), "100");
    EXPECT_EQ(TextOf(root, "Root/Detail/txtTitle"), "T1 I");
    EXPECT_FALSE(Shown(root, "Root/Detail/btnSkip"));

    SetCash(50);
    Tap(root, "Root/Detail/btnResearch");
    EXPECT_EQ(Tip(), "Not much cash");
    EXPECT_EQ(Research(1).state, ResearchState::CanResearch);
    SetCash(1000);
    Tap(root, "Root/Detail/btnResearch");
    EXPECT_EQ(Research(1).state, ResearchState::Researching);
    EXPECT_EQ(Wallet().GetGold(), 900);
    EXPECT_EQ(bus->Count(SendType::ResearchStart), 1);
    EXPECT_FALSE(Shown(root, "Root/Detail/btnResearch"));
    EXPECT_TRUE(Shown(root, "Root/Detail/btnSkip"));
    EXPECT_EQ(TextOf(root, "Root/Detail/Time/txtTime"), "00:01:00");
    EXPECT_EQ(TextOf(root, "Root/Detail/btnSkip/txtCost"), "2");

    // The only slot is taken: another research shows the busy window and starts nothing.
    ResearchDetailWindow::SetData(
        ResearchMgr::Instance().GetCurFactoryResearchGroupWithAreaType(AreaType::Vault, -1),
        &Research(4));
    EXPECT_EQ(d->curInfo, &Research(4));
    Tap(root, "Root/Detail/btnResearch");
    EXPECT_TRUE(BusyTipOpen());
    EXPECT_EQ(Research(4).state, ResearchState::CanResearch);
    EXPECT_EQ(Wallet().GetGold(), 900);
    WindowMgr::Instance().CloseWindow<WorkingTipWindow>();

    // Back on the running one: it counts down, on the card behind too.
    ResearchDetailWindow::SetData(
        ResearchMgr::Instance().GetCurFactoryResearchGroupWithAreaType(AreaType::Reception, -1),
        &Research(1));
    Wait(30);
    EXPECT_EQ(TextOf(root, "Root/Detail/Time/txtTime"), "00:00:30");
    EXPECT_EQ(TextOf(root, "Root/Detail/btnSkip/txtCost"), "1");
    eng::GameObject* card =
        Card(ResearchWindow::Instance()->unlockPanel, AreaType::Reception)->gameObject();
    EXPECT_TRUE(Shown(card, "Line"));
    EXPECT_EQ(TextOf(card, "Line/txtName"), "T1 I");
    EXPECT_EQ(TextOf(card, "Line/Bar/txtTime"), "00:00:30");

    Wallet().SetDiamond(0);
    Tap(root, "Root/Detail/btnSkip");
    EXPECT_EQ(Tip(), "Not much diamonds");
    EXPECT_EQ(Research(1).state, ResearchState::Researching);
    Wallet().SetDiamond(5);
    Tap(root, "Root/Detail/btnSkip");
    EXPECT_EQ(Research(1).state, ResearchState::ResearchComplete);
    EXPECT_EQ(Wallet().Diamond(), 4);
    // The selection follows ResearchUnlock: finished, nothing more to skip; the next rank
    // opened, its link now green; the card behind lost its running line.
    EXPECT_TRUE(Shown(root, "Root/Detail/finished"));
    EXPECT_FALSE(Shown(root, "Root/Detail/btnSkip"));
    EXPECT_FALSE(Shown(root, "Root/Detail/Time"));
    EXPECT_EQ(Research(2).state, ResearchState::CanResearch);
    EXPECT_FALSE(Shown(card, "Line"));
    EXPECT_EQ(TextOf(card, "Progress/txt"), "1/3");
}

TEST_F(ResearchWindowTest, ASkipAfterTheResearchEndedChargesNothing) {
    ResearchDetailWindow* d = OpenTree(AreaType::Reception);
    ASSERT_NE(d, nullptr);
    eng::GameObject* root = d->gameObject();
    Select(d, 1);
    SetCash(1000);
    Tap(root, "Root/Detail/btnResearch");
    eng::GameObject* card =
        Card(ResearchWindow::Instance()->unlockPanel, AreaType::Reception)->gameObject();
    EXPECT_TRUE(Shown(card, "Line/btnSkip"));
    Wallet().SetDiamond(10);
    Wait(61);  // it ends by itself
    EXPECT_EQ(Research(1).state, ResearchState::ResearchComplete);
    EXPECT_EQ(bus->Count(SendType::ResearchUnlock), 1);
    EXPECT_FALSE(Shown(root, "Root/Detail/btnSkip"));
    EXPECT_FALSE(Shown(card, "Line"));
    // Presses already on their way when it ended: neither button charges nor unlocks again.
    Click(root, "Root/Detail/btnSkip");
    Click(card, "Line/btnSkip");
    EXPECT_EQ(Wallet().Diamond(), 10);
    EXPECT_EQ(bus->Count(SendType::ResearchUnlock), 1);
    EXPECT_EQ(ResearchWindowRules::Skip(&Research(1)), PressResult::None);
    EXPECT_EQ(ResearchWindowRules::Skip(&Research(2)), PressResult::None);   // never started
    EXPECT_EQ(ResearchWindowRules::Start(&Research(5)), PressResult::None);  // still locked
    EXPECT_EQ(Wallet().Diamond(), 10);
    EXPECT_EQ(Research(2).ResearchTime(), 0);
}

TEST_F(ResearchWindowTest, TreeRowsLinksAndWhatIsNotThere) {
    ResearchDetailWindow* d = OpenTree(AreaType::Reception);
    ASSERT_NE(d, nullptr);
    // Steps 1, 2 and 4: four rows, the third empty.
    ASSERT_EQ(d->stepViews.size(), 4u);
    EXPECT_TRUE(d->stepViews[2]->gameObject()->activeSelf());
    EXPECT_EQ(d->CellOf(Research(5))->gameObject()->parent(), d->stepViews[3]->gameObject());
    for (ResearchInfoView* c : d->stepViews[2]->cells)
        EXPECT_FALSE(c->gameObject()->activeSelf());
    // Links: 1 -> 2 and 2 -> 5; the missing row 99 and the vault's research (no cell in this
    // tree) are left out. Grey while the prerequisite is open.
    auto links = [d] {
        std::vector<glm::vec4> colors;
        for (ResearchLinkProxy* l : d->linkList)
            if (l->inUse) colors.push_back(l->color);
        return colors;
    };
    const glm::vec4 grey = ToolMgr::HexToColor(ResearchWindowRules::kLinkOpen);
    const glm::vec4 green = ToolMgr::HexToColor(ResearchWindowRules::kLinkDone);
    EXPECT_EQ(links(), (std::vector<glm::vec4>{grey, grey}));
    Complete(1);  // ResearchUnlock redraws the links
    EXPECT_EQ(links(), (std::vector<glm::vec4>{green, grey}));
    // A research of another group has no cell here: nothing is selected.
    ResearchDetailWindow::SetData(d->areaGroup, &Research(4));
    EXPECT_EQ(d->curInfo, nullptr);
    EXPECT_TRUE(
        log.Has("ResearchDetailWindow: research 4 is not in the Reception tree, none selected"));
    // The detail's text for a profit research: the title and the reward as a percentage.
    Select(d, 5);
    EXPECT_EQ(TextOf(d->gameObject(), "Root/Detail/txtDesc"), "R5 earns 25% more");
    EXPECT_TRUE(Shown(d->gameObject(), "Root/Detail/txtLocked"));
    EXPECT_FALSE(Shown(d->gameObject(), "Root/Detail/btnResearch"));
    // The research go of the other windows opens both windows on the group and the research.
    WindowMgr::Instance().CloseWindow<ResearchDetailWindow>();
    WindowMgr::Instance().CloseWindow<ResearchWindow>();
    Frames(30);
    ASSERT_TRUE(ResearchLink::Open(d->areaGroup, &Research(2)));
    Frames(30);
    EXPECT_TRUE(ResearchWindow::Instance()->hasOpen);
    EXPECT_TRUE(d->hasOpen);
    EXPECT_EQ(d->curInfo, &Research(2));
}

TEST_F(ResearchWindowTest, LockedCardBuildsAndARunningResearchWithoutACardIsSkipped) {
    ResearchWindow* w = OpenResearch();
    ResearchGroupView* makeup = Card(w->lockPanel, AreaType::MakeUpRoom);
    ASSERT_NE(makeup, nullptr);
    SetCash(100);
    Tap(makeup->gameObject(), "btnBuild");
    EXPECT_EQ(Tip(), "Not much cash");
    SetCash(2000);
    Tap(makeup->gameObject(), "btnBuild");
    EXPECT_EQ(Shop(1).makeupRoomInfo->State, RoomState::WaitCutDownUnlock);
    EXPECT_FALSE(Shown(makeup->gameObject(), "btnBuild"));
    EXPECT_TRUE(Shown(makeup->gameObject(), "Line/btnSkip"));
    EXPECT_EQ(TextOf(makeup->gameObject(), "Line/Bar/txtTime"), "00:02:00");
    EXPECT_EQ(w->lockPanel.curBuildView, nullptr);
    Wait(60);
    EXPECT_EQ(w->lockPanel.curBuildView, makeup);
    EXPECT_EQ(TextOf(makeup->gameObject(), "Line/Bar/txtTime"), "00:01:00");

    // A research running in a group that has no card on the built panel (the make-up room is
    // still being built): its ticks find no card and change nothing.
    ResearchInfo& profit = Research(30);
    SetCash(300);
    ASSERT_TRUE(profit.StartResearch());
    Wait(2);
    EXPECT_EQ(w->unlockPanel.curResearchView, nullptr);

    Wallet().SetDiamond(5);
    Tap(makeup->gameObject(), "Line/btnSkip");
    EXPECT_EQ(Shop(1).makeupRoomInfo->Lv(), 1);
    // Built now: its card moves to the built panel, with the research it runs.
    EXPECT_EQ(CardAreas(w->lockPanel), std::vector<AreaType>{});
    ResearchGroupView* built = Card(w->unlockPanel, AreaType::MakeUpRoom);
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(Shown(built->gameObject(), "Line"));
    EXPECT_EQ(built->curInfo, &profit);
}

TEST_F(ResearchWindowTest, AFloorResearchDoesNotAllowYetOffersItsTreeNotTheBuild) {
    // The third indoor floor waits for a NewBuild research of reward 2 or more.
    BaseAreaInfo* floor = Shop(1).GetFloorInfoFromID(2);
    ASSERT_TRUE(floor && floor->State == RoomState::Lock);
    ResearchAreaGroup* group =
        ResearchMgr::Instance().GetCurFactoryResearchGroupWithAreaType(AreaType::PhotoStudio, -1);
    const auto card = ResearchWindowRules::DescribeCard(*group, floor, false);
    EXPECT_TRUE(card.goButton);
    EXPECT_FALSE(card.buildButton);
    SetCash(100000);
    EXPECT_EQ(ResearchWindowRules::Build(floor), PressResult::None);
    EXPECT_EQ(floor->State, RoomState::Lock);
    EXPECT_EQ(Wallet().GetGold(), 100000);
}

TEST(ResearchLinkProxy, PiecesJoinTheCellEdgesAcrossTheGap) {
    struct Case {
        glm::vec2 to;
        std::array<ResearchLinkProxy::Segment, 3> want;
    };
    const glm::vec2 size{200.0f, 200.0f};
    const Case cases[] = {
        // Far below: down from the bottom edge, across the middle of the gap, down into the top.
        {{270, -300}, {{{{0, -125}, {10, 50}}, {{135, -150}, {280, 10}}, {{270, -175}, {10, 50}}}}},
        // Far above: the same upwards.
        {{0, 300}, {{{{0, 125}, {10, 50}}, {{0, 150}, {10, 10}}, {{0, 175}, {10, 50}}}}},
        // Beside: out of the side edge, the line runs vertically.
        {{300, 50}, {{{{125, 0}, {50, 10}}, {{150, 25}, {10, 60}}, {{175, 50}, {50, 10}}}}},
    };
    for (const Case& c : cases) {
        const auto got = ResearchLinkProxy::Geometry({0, 0}, size, c.to, size, 10.0f);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(got[i].center, c.want[i].center) << c.to.x << "," << c.to.y << " #" << i;
            EXPECT_EQ(got[i].size, c.want[i].size) << c.to.x << "," << c.to.y << " #" << i;
        }
    }
}

TEST(ResearchWindowRules, ACellShowsWholeMinutesFromSixtySecondsOn) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case c :
         {Case{0, "0s"}, Case{59, "59s"}, Case{60, "1m"}, Case{119, "1m"}, Case{120, "2m"}}) {
        RefResearch row;
        row.Time = c.seconds;
        const ResearchInfo info(nullptr, nullptr, AreaType::Reception, &row);
        EXPECT_EQ(ResearchWindowRules::DescribeCell(info).timeText, c.text) << c.seconds;
    }
}
