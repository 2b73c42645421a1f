#include <gtest/gtest.h>

#include <limits>

#include <map>
#include <memory>

#include "UiTestAssets.h"
#include "WindowFixture.h"
#include "WindowQuery.h"
#include "boot/SeamWiring.h"
#include "core/GameStateMgr.h"
#include "core/ILanguageSeam.h"
#include "core/ToolMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/SeamDoubles.h"
#include "game/economy/EconomyFixture.h"
#include "missions/TutorialMgr.h"
#include "services/MsgTips.h"
#include "ui/BackKey.h"
#include "ui/BottomPanelProxy.h"
#include "ui/FreeRewardWindow.h"
#include "ui/HudRules.h"
#include "ui/MainWindow.h"
#include "ui/OVMsgTipWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/TopPanelProxy.h"
#include "ui/UiDump.h"
#include "ui/WindowInfo.h"
#include "ui/WorkingTipWindow.h"

namespace {

using namespace window_query;

// The economy's small exact balance, the shipped window templates, the window manager wired.
class HudTest : public EconomyFixture {
  protected:
    // The tables are filled before Boot, and the templates and seams are in place before a test
    // opens its first window. The Main state comes last; mission banners wait for it, so a test
    // about waiting has to set another state itself.
    void SetUp() override {
        EconomyFixture::SetUp();
        assets = std::make_unique<UiTestAssets>();
        StandardTables();
        Boot();
        assets->Use();
        SeamWiring::Instance().Wire();
        GameStateMgr::Instance().curState = GameState::Main;
    }
    // The fixture is taken down while the template files still exist; the assets go last.
    void TearDown() override {
        EconomyFixture::TearDown();
        assets.reset();
    }
    std::unique_ptr<UiTestAssets> assets;
};

}  // namespace

TEST(HudRules, CountersBadgeGrowthTimerAndButtons) {
    struct CountCase {
        int total, busy;
        const char* text;
    };
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // Counts from the save may be anything: never negative, never an overflow.
    for (const CountCase& c :
         {CountCase{5, 2, "3/5"}, CountCase{1, 3, "0/1"}, CountCase{kMin, 1, "0/0"},
          CountCase{kMax, kMin, "2147483647/2147483647"},
          CountCase{kMax, -1, "2147483647/2147483647"}})
        EXPECT_EQ(HudRules::FreeOfText(c.total, c.busy), c.text) << c.total << " " << c.busy;
    struct BadgeCase {
        float p;
        bool shown;
        const char* key;
    };
    for (const BadgeCase& c : {BadgeCase{0.99f, false, nullptr}, BadgeCase{1.0f, true, "Full !"},
                               BadgeCase{1.2f, true, "Overflow !"}}) {
        const VaultBadge b = HudRules::Badge(c.p);
        EXPECT_EQ(b.shown, c.shown) << c.p;
        EXPECT_EQ(b.textKey.has_value(), c.key != nullptr) << c.p;
        if (c.key) {
            EXPECT_EQ(*b.textKey, c.key);
        }
    }
    EXPECT_EQ(HudRules::IncomeText(1000), ToolMgr::ACNum(1000) + "/m");
    EXPECT_EQ(HudRules::IncomeText(-5), ToolMgr::ACNum(0) + "/m");
    // The badge names the loss only when there is one.
    EXPECT_EQ(HudRules::VaultLossText("Full !", 0.0), "Full !");
    EXPECT_EQ(HudRules::VaultLossText("Full !", 1500.0), "Full ! -" + ToolMgr::ACNum(1500) + "/m");
    // Five hours at most; hours are shown within the day.
    EXPECT_EQ(HudRules::DoubleIncomeTime(1.0f), "05:00:00");
    EXPECT_EQ(HudRules::DoubleIncomeTime(0.1f), "00:30:00");
    EXPECT_FALSE(HudRules::DoubleIncomeShown(0.0f));
    EXPECT_TRUE(HudRules::MissionButtonShown(false, BaseTutorialState::CompleteTask));
    EXPECT_TRUE(HudRules::MissionButtonShown(false, BaseTutorialState::FastToTask));
    EXPECT_FALSE(HudRules::MissionButtonShown(false, BaseTutorialState::TakePhoto));
    EXPECT_TRUE(HudRules::MissionButtonShown(true, BaseTutorialState::Welcome));
}

TEST_F(HudTest, TopBarFollowsTheWalletAndTheVault) {
    WindowMgr::Instance().OpenWindow<TopDataWindow>();
    TopDataWindow* top = TopDataWindow::Instance();
    ASSERT_TRUE(top && top->hasOpen);
    EXPECT_EQ(TextAt(top, "Root/Cash/txtCash"), ToolMgr::ACNum(Wallet().GetGold()));
    EXPECT_FALSE(Shown(top, "Root/Cash/Full"));
    const double cap = Wallet().GetGoldCapacity(Wallet().GetVaultRoomLv());
    SetCash(cap);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(TextAt(top, "Root/Cash/txtCash"), ToolMgr::ACNum(cap));
    EXPECT_TRUE(Shown(top, "Root/Cash/Full"));
    EXPECT_EQ(TextAt(top, "Root/Cash/Full/Text"), "Full !");
    SetCash(cap * 2);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(TextAt(top, "Root/Cash/Full/Text"), "Overflow !");
    // The growth line is what the wallet credited over the last minute, not a rate of the
    // rooms; the full vault's badge says what it turned away.
    (void)Wallet().Pay(300.0);
    UiFrames(40);
    EXPECT_EQ(TextAt(top, "Root/Cash/txtGrowth"),
              HudRules::IncomeText(Wallet().EarnedPerMinute().credited));
    // With a loss the pill takes the short word, so it fits in every language.
    EXPECT_EQ(TextAt(top, "Root/Cash/Full/Text"), "Full ! -" + ToolMgr::ACNum(300) + "/m");
    Wallet().SetDiamond(1250);
    Send::SendMsg(SendType::DiamondChange);
    EXPECT_EQ(TextAt(top, "Root/Diamond/txtDiamond"), ToolMgr::ACNum(1250));
    Wallet().SetBuildCount(5);
    Send::SendMsg(SendType::RoomUpgrade);
    EXPECT_EQ(TextAt(top, "Root/Workers/txtBuild"),
              HudRules::FreeOfText(5, Shops().GetWorkerUseCount()));
    // Closed, it no longer listens.
    WindowMgr::Instance().CloseWindow<TopDataWindow>();
    SetCash(1);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(TextAt(top, "Root/Cash/txtCash"), ToolMgr::ACNum(cap * 2));
}

// The banners go through a queue: one task waits for the Main state, then shows the texts one
// after another. isTaskRunning is true while that task waits or works, and false once the queue is
// empty.
TEST_F(HudTest, MissionBannersQueueAndWaitForTheMainState) {
    WindowMgr::Instance().OpenWindow<TopDataWindow>();
    TopDataWindow* top = TopDataWindow::Instance();
    GameStateMgr::Instance().curState = GameState::Loading;
    Send::SendMsg(SendType::ShowTopMissionTip, {SendValue("Earn {0} cash"), SendValue(500.0)});
    Send::SendMsg(SendType::ShowTopMissionTip, {SendValue("Build {0} rooms"), SendValue(2.0)});
    UiFrames(120);  // two seconds of loading: nothing shows
    EXPECT_FALSE(Shown(top, "Banner"));
    EXPECT_TRUE(top->isTaskRunning);
    GameStateMgr::Instance().curState = GameState::Main;
    // Frame by frame: when each banner's text first shows.
    double first = -1, second = -1;
    // Stepping one frame at a time finds each start to within 1/60 s, well inside the 0.05 s
    // tolerance below. The loop ends when the second banner appears, or after eight seconds if it
    // never does.
    for (int f = 0; f < 60 * 8 && second < 0; ++f) {
        UiFrames(1);
        const double now = eng::Engine::Get().Time().time;
        if (first < 0 && Shown(top, "Banner")) {
            first = now;
            EXPECT_EQ(TextAt(top, "Banner/Text"), "Earn 500 cash");  // the goal as a plain number
        }
        // Being shown is not enough here, since the first banner is visible too; the text tells
        // the two apart.
        if (second < 0 && Shown(top, "Banner") && TextAt(top, "Banner/Text") == "Build 2 rooms")
            second = now;
    }
    // Without this check a banner that never came would leave first at -1 and pass the next
    // comparison.
    ASSERT_GT(first, 0);
    // The 2.0 is the engine time at which the state turned to Main, after the 120 frames of
    // loading.
    EXPECT_LE(first - 2.0, 1.05);  // the wait re-checks the state every second
    // Shown 2.5 s, shrinking 0.5 s, a 0.8 s pause: the next 3.8 s later.
    EXPECT_NEAR(second - first, 3.8, 0.05);
    // Four seconds outlast the second banner's whole 3.8 s cycle, so the task has run out of work.
    UiFrames(60 * 4);
    EXPECT_FALSE(Shown(top, "Banner"));
    EXPECT_FALSE(top->isTaskRunning);
}

// A tip is identified by the object it points at, so the floors serve as keys for adding and
// removing. When a fourth tip arrives, the oldest visible one moves to hiddenTipsStack and waits
// there for a free place.
TEST_F(HudTest, TopTipListKeepsThreeVisibleAndBringsHiddenOnesBack) {
    WindowMgr::Instance().OpenWindow<MainWindow>();
    MainWindow* main = MainWindow::Instance();
    ASSERT_TRUE(main && main->topPanelProxy);
    UiFrames(2);  // opened: the panels listen
    TopPanelProxy& tips = *main->topPanelProxy;
    eng::Scene& scene = eng::Engine::Get().GetScene();
    eng::GameObject* floors[4];
    for (int i = 0; i < 4; ++i) {
        floors[i] = scene.CreateObject("floor" + std::to_string(i));
        Send::SendMsg(SendType::AddTopTips, {SendValue::Object(floors[i]),
                                             SendValue("Floor " + std::to_string(i) + " waits")});
    }
    EXPECT_EQ(tips.VisibleCount(), 3);
    ASSERT_EQ(tips.hiddenTipsStack.size(), 1u);
    TipNewsView* pushed = tips.hiddenTipsStack.back();
    EXPECT_EQ(pushed->LookTarget, floors[0]);
    // One of the visible three goes: the pushed-out one comes back.
    Send::SendMsg(SendType::RemoveTopTips, {SendValue::Object(floors[2])});
    // Floors 0, 1 and 3 are now visible: the freed place was filled at once from the stack.
    EXPECT_EQ(tips.VisibleCount(), 3);
    EXPECT_TRUE(pushed->IsVisible);
    // A pushed-out row that is removed is released at once and never shown again.
    Send::SendMsg(SendType::AddTopTips, {SendValue::Object(floors[2]), SendValue("again")});
    ASSERT_EQ(tips.hiddenTipsStack.size(), 1u);
    // The target is read from the row itself, so the test does not depend on which floor was
    // pushed out this time.
    TipNewsView* hidden = tips.hiddenTipsStack.back();
    Send::SendMsg(SendType::RemoveTopTips, {SendValue::Object(hidden->LookTarget)});
    EXPECT_FALSE(hidden->InUse);
    Send::SendMsg(SendType::RemoveTopTips, {SendValue::Object(floors[3])});
    EXPECT_FALSE(hidden->IsVisible);
    // Three were visible and one has gone. The stack is empty, so nothing takes its place; a
    // released row coming back would make this 3.
    EXPECT_EQ(tips.VisibleCount(), 2);
    // Rows are reused, never more than were needed at once.
    EXPECT_EQ(tips.viewList.size(), 4u);
    // A shop change clears the list; a tap on a row asks the camera (logged without one).
    Send::SendMsg(SendType::FactoryChange);
    // At most three visible rows and one hidden were needed together, so five additions made only
    // four rows: the second tip for floor 2 reused a released one.
    EXPECT_EQ(tips.VisibleCount(), 0);
}

TEST_F(HudTest, BottomBarButtonsOpenTheirWindowsThroughTheManager) {
    WindowMgr::Instance().OpenWindow<MainWindow>();
    MainWindow* main = MainWindow::Instance();
    ASSERT_TRUE(main && main->bottomPanelProxy);
    EXPECT_TRUE(main->isShowBtn);
    BottomPanelProxy& bar = *main->bottomPanelProxy;
    for (eng::GameObject* b :
         {bar.btnSpin, bar.btnStore, bar.btnMap, bar.btnAds, bar.btnMission, bar.btnStudy}) {
        ASSERT_TRUE(b);
        // The check covers the parents as well: a button that is on inside a hidden panel would
        // fail.
        EXPECT_TRUE(b->activeInHierarchy()) << b->name();
    }
    bar.btnSpin->GetComponent<eng::ui::Button>()->Click();
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("SpinWindow"));
    WindowMgr::Instance().CloseWindow("SpinWindow");
    bar.btnStudy->GetComponent<eng::ui::Button>()->Click();
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ResearchWindow"));
    // Half of the five-hour maximum is two and a half hours, and a share above zero also brings up
    // the time label.
    Send::SendMsg(SendType::RefreshDoubleRVTime, {SendValue(0.5f)});
    EXPECT_TRUE(bar.adsTime->activeSelf());
    EXPECT_EQ(bar.txtTime->text(), "02:30:00");
}

TEST_F(HudTest, TheBarsPanelHidesWhileTheTutorialHidesEveryButton) {
    WindowMgr::Instance().OpenWindow<MainWindow>();
    BottomPanelProxy& bar = *MainWindow::Instance()->bottomPanelProxy;
    ASSERT_EQ(bar.barParts.size(), 3u);
    auto& tutorial = TutorialMgr::Instance();
    // The hiding step runs first, so the second pass also proves that the parts come back.
    // CompleteTask shows the mission button even with ShowBtn(false), and its panel has to appear
    // with it.
    for (auto [step, shown] : {std::pair{BaseTutorialState::TakePhoto, false},
                               std::pair{BaseTutorialState::CompleteTask, true}}) {
        tutorial.baseTutorialState = step;
        bar.ShowBtn(false);
        for (eng::GameObject* part : bar.barParts)
            EXPECT_EQ(part->activeSelf(), shown) << part->name() << " " << EnumName(step);
        EXPECT_EQ(bar.btnMission->activeSelf(), shown);
    }
    // With true the step is not what decides; the bar is simply shown.
    bar.ShowBtn(true);
    EXPECT_TRUE(bar.barParts[0]->activeSelf());
}

TEST_F(HudTest, ShortageAndPlusButtonsOfferTheMissingCurrency) {
    MsgTips::ShowNoDiamondTip();
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("FreeRewardWindow"));
    EXPECT_EQ(FreeRewardWindow::Instance()->currencyType, CurrencyType::Diamond);
    // The window is closed here so that finding it open later can only be the work of the plus
    // button.
    WindowMgr::Instance().CloseWindow("FreeRewardWindow");
    UiFrames(60);
    WindowMgr::Instance().OpenWindow<TopDataWindow>();  // the plus buttons are the top bar's
    TopDataWindow* top = TopDataWindow::Instance();
    ASSERT_NE(top, nullptr);
    eng::GameObject* plus = top->gameObject()->Find("Root/Diamond/btnAdd");
    ASSERT_NE(plus, nullptr);
    plus->GetComponent<eng::ui::Button>()->Click();
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("FreeRewardWindow"));
    EXPECT_EQ(FreeRewardWindow::Instance()->currencyType, CurrencyType::Diamond);
}

TEST_F(HudTest, MessageTipShowsShortagesWithoutCloseButtonAndClosesByItself) {
    MsgTips::ShowNoCashTip();
    OVMsgTipWindow* tip = OVMsgTipWindow::Instance();
    ASSERT_TRUE(tip && tip->hasOpen);
    EXPECT_EQ(TextAt(tip, "Root/Text"), "Not much cash");
    EXPECT_FALSE(Shown(tip, "Root/btnClose"));
    EXPECT_FALSE(tip->windowInfo->mask);
    // The offer of the missing currency opens beneath it.
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("FreeRewardWindow"));
    EXPECT_EQ(FreeRewardWindow::Instance()->currencyType, CurrencyType::Cash);
    // A notice while it shows changes the text; the timer runs on.
    UiFrames(60);
    MsgTips::ShowTip("Level {0} is required", {SendValue(10)});
    EXPECT_EQ(TextAt(tip, "Root/Text"), "Level 10 is required");
    UiFrames(40);  // 1.67 s: closing look started
    EXPECT_TRUE(tip->hasOpen);
    EXPECT_TRUE(tip->delayClose);
    UiFrames(40);  // + 0.5 s
    EXPECT_FALSE(tip->hasOpen);
    // Its close button cuts the wait short.
    MsgTips::ShowTip("Ad is not ready");
    UiFrames(20);  // opened
    tip->gameObject()->Find("Root/btnClose")->GetComponent<eng::ui::Button>()->Click();
    // Only 60 frames, one second, have passed since this tip was opened. The timer alone still had
    // the earlier tip open at 1.67 s, so it is the button that closed this one.
    UiFrames(40);
    EXPECT_FALSE(tip->hasOpen);
}

TEST_F(HudTest, LanguageChangeRetranslatesEveryWindowOpenOrNot) {
    WindowMgr::Instance().OpenWindow<TopDataWindow>();
    WindowMgr::Instance().OpenWindow<MainWindow>();
    MsgTips::ShowTip("Not much diamonds");
    // The tip is closed before the language changes, yet its object and label remain. It must be
    // translated too, or it would reopen with old words.
    WindowMgr::Instance().CloseWindow<OVMsgTipWindow>();
    std::map<std::string, std::string> de{{"Not much diamonds", "Nicht genug Diamanten"},
                                          {"Missions", "Missionen"},
                                          {"Stars", "Sterne"}};
    // A word missing from the table comes back unchanged, so labels outside the three entries keep
    // their key as text. TranslateFormat ignores its values, which is enough because none of the
    // checked texts has a placeholder.
    struct German : SeamDouble<ILanguageSeam> {
        std::map<std::string, std::string>* words = nullptr;
        std::string Translate(const std::string& k) override {
            auto it = words->find(k);
            return it == words->end() ? k : it->second;
        }
        std::string TranslateFormat(const std::string& k, const Payload&) override {
            return Translate(k);
        }
    } german;
    // The table must be set before LangChange goes out, because Translate uses the pointer without
    // a null check. It is declared before the double and so outlives it.
    german.words = &de;
    Send::SendMsg(SendType::LangChange);
    EXPECT_EQ(TextAt(OVMsgTipWindow::Instance(), "Root/Text"), "Nicht genug Diamanten");
    EXPECT_EQ(TextAt(MainWindow::Instance(), "Root/Bottom/btnMission/label"), "Missionen");
    EXPECT_EQ(TextAt(TopDataWindow::Instance(), "Root/Star/caption"), "Sterne");
    // Numbers are not looked up.
    EXPECT_EQ(TextAt(TopDataWindow::Instance(), "Root/Cash/txtCash"),
              ToolMgr::ACNum(Wallet().GetGold()));
}

TEST_F(HudTest, BusyWindowNeedsAJobAndABrokenTemplateLosesOnlyItsControls) {
    // No construction is running: nothing to show.
    WorkingTipWindow::SetData(true);
    // The argument picks the kind of job, true for construction and false for research. With
    // neither running, SetData logs the reason and opens nothing.
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("WorkingTipWindow"));
    EXPECT_TRUE(log.Has("WorkingTipWindow: no construction in progress"));
    WorkingTipWindow::SetData(false);
    EXPECT_TRUE(log.Has("WorkingTipWindow: no research in progress"));
    // A template missing a child and with a text where a button belongs.
    std::string t = assets->ReadTemplate("TopDataWindow");
    // Replaces the first match only. The assertion inside leaves just the lambda, but it still
    // fails the test if the template no longer holds the name.
    const auto cut = [&t](const std::string& from, const std::string& to) {
        const size_t p = t.find(from);
        ASSERT_NE(p, std::string::npos) << from;
        t.replace(p, from.size(), to);
    };
    // The quotes are part of the search text, so only the exact name matches and not a longer one
    // that starts the same way.
    cut("\"txtCash\"", "\"txtCashRenamed\"");
    cut("\"btnStar\"", "\"btnStarX\"");
    assets->WriteTemplate("TopDataWindow", t);
    // The root is set after the file is written and before the window opens, so the window is
    // built from the damaged copy.
    LocalAssetMgr::Instance().SetRoot(assets->dir.string());
    WindowMgr::Instance().OpenWindow<TopDataWindow>();
    ASSERT_TRUE(TopDataWindow::Instance());
    EXPECT_TRUE(log.Has("window TopDataWindow: no child Root/Cash/txtCash"));
    EXPECT_TRUE(log.Has("window TopDataWindow: no child Root/Star/btnStar"));
    // The cash label is the one this message would update. The refresh has to skip it and leave
    // the diamond label filled.
    Send::SendMsg(SendType::GoldChange);  // refreshes without the missing control
    EXPECT_EQ(TextAt(TopDataWindow::Instance(), "Root/Diamond/txtDiamond"),
              ToolMgr::ACNum(Wallet().Diamond()));
}

TEST_F(HudTest, ScriptTapsAWidgetByPathAndTheDumpListsTheShownButtons) {
    WindowMgr::Instance().OpenWindow<MainWindow>();
    WindowMgr::Instance().OpenWindow<TopDataWindow>();
    int spins = 0;
    // This listener is added to the button's own and does not replace it: the tap counts here and
    // also opens the spin window, which is the third window in the dump.
    MainWindow::Instance()->bottomPanelProxy->btnSpin->GetComponent<eng::ui::Button>()->AddListener(
        [&spins] { ++spins; });
    auto& input = eng::Engine::Get().System<eng::InputSystem>();
    // A target is the window's root object, named with the Win_ prefix, followed by the path
    // inside it. No tip has been added, so the second tap aims at a hidden row and must be logged
    // instead of pressed.
    ASSERT_TRUE(
        input.LoadScript("0.1 tap @Win_MainWindow/Root/Bottom/btnSpin\n"
                         "0.2 tap @Win_MainWindow/Root/Top/Tip/tip/bg\n",
                         "taps"));
    // Half a second covers both taps, due at 0.1 s and 0.2 s.
    UiFrames(30);
    EXPECT_EQ(spins, 1);
    EXPECT_TRUE(log.Contains("@Win_MainWindow/Root/Top/Tip/tip/bg is not shown"));
    const auto dump = nlohmann::json::parse(UiDump::ToJson());
    ASSERT_EQ(dump["windows"].size(), 3u);  // with the spin window the tap opened
    EXPECT_EQ(dump["windows"][0]["name"], "MainWindow");
    bool spin = false;
    for (auto& b : dump["windows"][0]["buttons"]) {
        if (b["path"] != "Win_MainWindow/Root/Bottom/btnSpin") continue;
        // Without this flag a dump that lacks the button would pass, as the checks in the loop
        // would never run.
        spin = true;
        EXPECT_EQ(b["text"], "Spin");
        EXPECT_EQ(b["enabled"], true);
        // Bottom centre of a 1080 x 1920 screen.
        EXPECT_LT(b["rect"][0].get<float>(), 200.0f);
        EXPECT_LT(b["rect"][1].get<float>(), 250.0f);
    }
    EXPECT_TRUE(spin);
}

// Rewards fly as icons to the top bar and are credited as they land: N cash over K icons pays
// exactly N, at most 20 icons fly, and flights outlive a closing bar.
TEST_F(HudTest, FlyingRewardsCreditExactlyTheirAmountAsTheIconsLand) {
    WindowMgr::Instance().OpenWindow<TopDataWindow>();
    TopDataWindow* top = TopDataWindow::Instance();
    UiFrames(2);  // laid out: the counters have a place on screen
    // Both balances start at zero, so the amounts below can be compared exactly.
    SetCash(0);
    Wallet().SetDiamond(0);
    const double cap = Wallet().GetGoldCapacity(Wallet().GetVaultRoomLv());
    struct Case {
        int icons;
        double amount;
        int shown;
    };
    double paid = 0;
    // 1001 over 7 icons is an even 143 each, but 10 over 3 does not divide, so the shares must
    // still add up to 10. For 100 icons only 20 fly, and those have to carry the full 250.
    for (const Case& c : {Case{7, 1001, 7}, Case{3, 10, 3}, Case{100, 250, 20}, Case{1, 5, 1}}) {
        SCOPED_TRACE(c.icons);
        Send::SendMsg(SendType::ShowFlyCoin,
                      {SendValue(CurrencyType::Cash), SendValue(glm::vec3(0.0f)),
                       SendValue(c.icons), SendValue(c.amount), SendValue(false)});
        EXPECT_EQ(top->flyLayer()->Flying(), c.shown);
        // Read before any frame has run, so the icons are in the air and the balance is still that
        // of the earlier cases.
        EXPECT_EQ(Wallet().GetGold(), paid);  // nothing before the first lands
        UiFrames(120);
        paid += c.amount;
        EXPECT_EQ(Wallet().GetGold(), paid);
        EXPECT_EQ(top->flyLayer()->Flying(), 0);
    }
    // The four cases add up to 1266. Below the vault's capacity, the sums are not affected by its
    // limit.
    ASSERT_LT(paid, cap);
    // No icon count: paid at once. Diamonds fly to their own counter.
    Send::SendMsg(SendType::ShowFlyCoin,
                  {SendValue(CurrencyType::Diamond), SendValue(glm::vec3(0.0f)), SendValue(0),
                   SendValue(20.0)});
    // No frame has run since the message, so the amount did not wait for a flight.
    EXPECT_EQ(Wallet().Diamond(), 20);
    // A bar that closes mid-flight still pays what it took; closed, rewards pay at once.
    Send::SendMsg(SendType::ShowFlyCoin,
                  {SendValue(CurrencyType::Diamond), SendValue(glm::vec3(0.0f)), SendValue(10),
                   SendValue(30.0)});
    UiFrames(20);
    // Twenty frames in, the flights are cut off by the closing. The 20 from before plus the full
    // 30 make 50, whatever had landed by then.
    WindowMgr::Instance().CloseWindow<TopDataWindow>();
    UiFrames(120);
    EXPECT_EQ(Wallet().Diamond(), 50);
    Send::SendMsg(SendType::ShowFlyCoin,
                  {SendValue(CurrencyType::Diamond), SendValue(glm::vec3(0.0f)), SendValue(10),
                   SendValue(5.0)});
    // Again no frame runs before the check: with the bar closed, the ten icons are skipped and the
    // 5 is added at once.
    EXPECT_EQ(Wallet().Diamond(), 55);
}

TEST_F(HudTest, BusyWindowShowsTheConstructionAndFinishesItWithDiamonds) {
    SetCash(100000);
    FloorInfo& floor = *Shop(1).GetFloorInfoFromID(4);  // outdoor: 300 s to build
    ASSERT_TRUE(floor.TryUnlock());
    // Half of the 300 s build is over, which leaves the 00:02:30 shown below.
    AdvanceClock(150);
    WorkingTipWindow::SetData(true);
    WorkingTipWindow* w = WorkingTipWindow::Instance();
    ASSERT_TRUE(w && w->hasOpen);
    // The window points at the shop's own floor, not a copy, so finishing the job from the window
    // changes this same object.
    EXPECT_EQ(w->areaInfo, &floor);
    EXPECT_EQ(TextAt(w, "Root/ribbon/txtTitle"), "WORKER IS BUSY");
    EXPECT_EQ(TextAt(w, "Root/txtTime"), "00:02:30");
    EXPECT_EQ(TextAt(w, "Root/btnFinish/face/txtCost"),
              ToolMgr::ACNum(floor.GetSkipUnlockTimeCost()));
    // Too few diamonds: the no-diamonds notice, the job runs on.
    Wallet().SetDiamond(0);
    w->gameObject()->Find("Root/btnFinish")->GetComponent<eng::ui::Button>()->Click();
    EXPECT_TRUE(w->hasOpen);
    EXPECT_TRUE(OVMsgTipWindow::Instance()->hasOpen);
    EXPECT_EQ(TextAt(OVMsgTipWindow::Instance(), "Root/Text"), "Not much diamonds");
    // With enough, the build ends at once and the window closes.
    Wallet().SetDiamond(100);
    w->gameObject()->Find("Root/btnFinish")->GetComponent<eng::ui::Button>()->Click();
    EXPECT_FALSE(w->hasOpen);
    // The pointer is cleared on closing, so the window keeps no hold on a finished job.
    EXPECT_EQ(w->areaInfo, nullptr);
    EXPECT_NE(floor.State, RoomState::WaitCutDownUnlock);
    // A rank-up that ends while it shows closes it too (no lingering at 00:00:00).
    ASSERT_TRUE(Shop(1).GetFloorInfoFromID(0)->TryUpgrade());
    // The same window object is used again, now for an upgrade instead of an unlock, so w stays
    // valid.
    WorkingTipWindow::SetData(true);
    ASSERT_TRUE(w->hasOpen);
    Send::SendMsg(SendType::RoomUpgrade);
    EXPECT_FALSE(w->hasOpen);
}

// Escape closes the top window the way its close button does; at the main screen it asks
// first and quits on a second press soon after.
TEST_F(HudTest, EscapeClosesTheTopWindowThenAsksBeforeQuitting) {
    WindowMgr::Instance().OpenWindow<MainWindow>();
    WindowMgr::Instance().OpenWindow<TopDataWindow>();
    FreeRewardWindow::OpenWindow(CurrencyType::Cash);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen(FreeRewardWindow::kName));
    BackKey back;
    EXPECT_EQ(back.Press(10.0), BackKey::Result::Closed);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen(FreeRewardWindow::kName));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen(TopDataWindow::kName));  // the HUD stays
    EXPECT_EQ(back.Press(11.0), BackKey::Result::AskedToQuit);
    EXPECT_EQ(back.Press(11.0 + BackKey::kQuitSeconds + 0.5), BackKey::Result::AskedToQuit);
    EXPECT_EQ(back.Press(12.0 + BackKey::kQuitSeconds), BackKey::Result::Quit);
    // The guide keeps the player where it wants: no quitting from inside it.
    TutorialMgr::Instance().CurTutorial = TutorialType::BaseTutorial;
    BackKey guided;
    EXPECT_EQ(guided.Press(30.0), BackKey::Result::Ignored);
    TutorialMgr::Instance().CurTutorial = TutorialType::Null;
}
