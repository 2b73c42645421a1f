#include "ui/TopDataWindow.h"

#include "ui/FreeRewardWindow.h"

#include "core/GameStateMgr.h"
#include "core/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/FlyCoinFlight.h"
#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "missions/TutorialMgr.h"
#include "refdata/CurrencyType.h"
#include "refdata/RefLanguage.h"
#include "research/ResearchMgr.h"
#include "ui/HudRules.h"
#include "ui/LangProxy.h"
#include "ui/UIRootTwoD.h"
#include "ui/WidgetOps.h"
#include "world/FactoryView.h"
#include "world/FactoryViewMgr.h"
#include "world/WorldStats.h"

namespace {
using widget::SetRaw;
using widget::Show;
}  // namespace

void TopDataWindow::InitCtrl() {
    m_starLevel = Bind<eng::ui::Text>("Root/Star/txtLevel", "Text");
    m_starIcon = BindImage("Root/Star/icon");
    m_starFill = BindImage("Root/Star/fill");
    BindButton("Root/Star/btnStar", [this] { OnStarButton(); });
    m_starTip = FindChild("Root/Star/Tip");
    m_starTipLevel = BindText("Root/Star/Tip/txtLevel");
    m_starTipCount = Bind<eng::ui::Text>("Root/Star/Tip/txtCount", "Text");
    m_cash = Bind<eng::ui::Text>("Root/Cash/txtCash", "Text");
    m_cashIcon = BindImage("Root/Cash/icon");
    if (auto* b = BindButton("Root/Cash/btnAdd",
                             [] { FreeRewardWindow::OpenWindow(CurrencyType::Cash); }))
        m_cashAdd = b->gameObject();
    m_capacityFill = BindImage("Root/Cash/Bar/fill");
    m_growth = Bind<eng::ui::Text>("Root/Cash/txtGrowth", "Text");
    m_full = FindChild("Root/Cash/Full");
    m_fullText = BindText("Root/Cash/Full/Text");
    // The full vault's badge opens the vault, as a tap on it in the studio would.
    if (m_full) {
        auto* b = m_full->GetComponent<eng::ui::Button>();
        if (!b) b = m_full->AddComponent<eng::ui::Button>();
        b->AddListener([this] {
            if (hasOpen) OpenVault();
        });
    }
    m_diamond = Bind<eng::ui::Text>("Root/Diamond/txtDiamond", "Text");
    m_diamondIcon = BindImage("Root/Diamond/icon");
    if (auto* b = BindButton("Root/Diamond/btnAdd",
                             [] { FreeRewardWindow::OpenWindow(CurrencyType::Diamond); }))
        m_diamondAdd = b->gameObject();
    m_build = Bind<eng::ui::Text>("Root/Workers/txtBuild", "Text");
    m_research = Bind<eng::ui::Text>("Root/Workers/txtResearch", "Text");
    m_boosts = std::make_unique<BoostHud>(FindChild("Root/Boost"));
    m_bannerText = BindText("Banner/Text");
    if (auto* b = BindButton("Banner", [] {
            if (!TutorialMgr::Instance().InBaseTutorial())
                WindowMgr::Instance().OpenWindow("MissionWindow");
        }))
        m_banner = b->gameObject();
    Show(m_banner, false);
    Show(m_starTip, false);
    m_pointer = std::make_unique<NextGoalPointer>(gameObject());
    // The icons fly on the tips canvas, above the other windows.
    eng::GameObject* canvas = UIRootTwoD::Instance().tipCanvas;
    if (canvas) {
        eng::GameObject* layer = canvas->scene()->CreateObject("FlyIcons", canvas);
        layer->SetLayer(canvas->layer());
        layer->AddComponent<eng::ui::RectTransform>()->SetStretch();
        m_fly = std::make_unique<FlyIconLayer>(layer);
    }
}

void TopDataWindow::OnPreOpen() {
    // All groups are written on opening, so the figures do not depend on a message having arrived
    // before.
    RefreshCurrency();
    RefreshBuildCount();
    RefreshSecondIncome();
    RefreshPlusButtons();
}

void TopDataWindow::InitMsg() {
    // Each of these messages rewrites the whole currency group, from stars to diamonds; the
    // payload is not read.
    for (SendType t : {SendType::FactoryChange, SendType::StarCountChange, SendType::GoldChange,
                       SendType::DiamondChange})
        Listen<&TopDataWindow::OnCurrency>(t, this);
    for (SendType t : {SendType::RefreshRoomArea, SendType::ResearchStart, SendType::RoomUnlock,
                       SendType::RoomUpgrade, SendType::ResearchUnlock})
        Listen<&TopDataWindow::OnBuildCount>(t, this);
    Listen<&TopDataWindow::OnTutorialChange>(SendType::TutorialChange, this);
    Listen<&TopDataWindow::OnLangChange>(SendType::LangChange, this);
    Listen<&TopDataWindow::OnScreenClick>(SendType::ScreenClick, this);
    Listen<&TopDataWindow::OnShowTopMissionTip>(SendType::ShowTopMissionTip, this);
    CurrencyMgr::Instance().FlyPayer().SetPresenter(this);
}

void TopDataWindow::ClearMsg() {
    auto& payer = CurrencyMgr::Instance().FlyPayer();
    // Withdraws only itself, so a presenter that registered in the meantime stays in place.
    if (payer.Presenter() == this) payer.SetPresenter(nullptr);
}

void TopDataWindow::OnDestroy() {
    // Asked first so that teardown does not reach for a wallet that no longer exists.
    if (CurrencyMgr::HasInstance()) {
        auto& payer = CurrencyMgr::Instance().FlyPayer();
        if (payer.Presenter() == this) payer.SetPresenter(nullptr);
    }
}

glm::vec2 TopDataWindow::StartScreenPoint(glm::vec3 world) {
    auto& input = eng::Engine::Get().System<eng::InputSystem>();
    const glm::vec2 screen = input.ScreenSize();
    if (auto cam = input.MainCamera()) {
        const glm::vec3 s = cam->WorldToScreenPoint(world);
        // A point behind the camera has no positive z, yet its x and y may still fall inside the
        // screen, so z is tested too. Points that fail start from the centre: on a 1080 by 1920
        // screen an x of 1200 gives (540, 960).
        if (s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= screen.x && s.y <= screen.y)
            return {s.x, s.y};
    }
    return screen * 0.5f;
}

bool TopDataWindow::Fly(const std::shared_ptr<FlyCoinFlight>& flight) {
    if (!flight || !m_fly || !m_fly->layer()) return false;
    const FlyCoinRequest& r = flight->Request();
    glm::vec2 endScreen;
    // Also turns away any currency other than cash, diamond and star, so the star choices below
    // are reached for stars alone.
    if (!IconScreenPoint(static_cast<int>(r.type), endScreen)) return false;
    auto* layerRt = m_fly->layer()->GetComponent<eng::ui::RectTransform>();
    auto& ui = eng::Engine::Get().System<eng::ui::UiSystem>();
    // The conversions below depend on the layer's rectangle, so the layout is brought up to date
    // first.
    ui.EnsureLayout();
    glm::vec2 start, end;
    if (!layerRt || !ui.ScreenPointToLocal(*layerRt, StartScreenPoint(r.start), start) ||
        !ui.ScreenPointToLocal(*layerRt, endScreen, end))
        return false;
    const char* sprite = r.type == CurrencyType::Cash      ? "money17"
                         : r.type == CurrencyType::Diamond ? "diamond_33"
                                                           : "star01";
    eng::ui::Image* target = r.type == CurrencyType::Cash      ? m_cashIcon
                             : r.type == CurrencyType::Diamond ? m_diamondIcon
                                                               : m_starIcon;
    // A handle rather than a pointer, because the icon may be destroyed while the flight is in the
    // air; the landing then skips the punch.
    eng::ObjectHandle targetObj = target ? target->gameObject()->handle() : eng::ObjectHandle();
    // Only shares that have not landed yet get icons: 10 shares with 4 landed leave 6 to fly.
    const int shares = flight->Shares() - flight->Landed();
    return m_fly->Fly(sprite, start, end, shares, [flight, targetObj](int carried) {
        // One icon can carry several shares, so Land is called once for each. This comes before
        // the icon is looked up, so the credit does not depend on the icon still existing.
        for (int i = 0; i < carried; ++i)
            flight->Land();
        if (eng::GameObject* t = targetObj.Get()) {
            // The previous punch is ended before the next one starts, so quick landings do not
            // pile up their scale.
            eng::tw::Kill(t, true);
            eng::tw::DOPunchScale(t, glm::vec3(0.2f), 0.25f)->SetUnscaled(true);
        }
    });
}

void TopDataWindow::OnCurrency(const Payload&) {
    RefreshCurrency();
}

void TopDataWindow::OnBuildCount(const Payload&) {
    // The same messages refresh the worker counts and the income, so both are written together.
    RefreshBuildCount();
    RefreshSecondIncome();
}

// The words, or the player's number notation, changed: every amount is written again.
void TopDataWindow::OnLangChange(const Payload&) {
    RefreshCurrency();
    RefreshSecondIncome();
}

void TopDataWindow::OnTutorialChange(const Payload&) {
    RefreshPlusButtons();
}

void TopDataWindow::OnScreenClick(const Payload&) {
    Show(m_starTip, false);
}

void TopDataWindow::RefreshCurrency() {
    auto& wallet = CurrencyMgr::Instance();
    SetRaw(m_starLevel, std::to_string(wallet.GetStarLv(-1)));
    if (m_starFill) m_starFill->SetFillAmount(wallet.GetStarProgress());
    const float p = wallet.GetGoldProgress();
    SetRaw(m_cash, ToolMgr::ACNum(wallet.GetGold(), false, 3));
    if (m_capacityFill) m_capacityFill->SetFillAmount(p);
    const VaultBadge badge = HudRules::Badge(p);
    Show(m_full, badge.shown);
    if (badge.textKey) Util::SetText(m_fullText, *badge.textKey);
    if (badge.shown) RefreshVaultLoss();
    SetRaw(m_diamond, ToolMgr::ACNum(wallet.Diamond(), false, 3));
}

void TopDataWindow::RefreshBuildCount() {
    auto& wallet = CurrencyMgr::Instance();
    SetRaw(m_build,
           HudRules::FreeOfText(wallet.BuildCount(), FactoryMgr::Instance().GetWorkerUseCount()));
    SetRaw(m_research, HudRules::FreeOfText(wallet.ResearchCount(),
                                            ResearchMgr::Instance().GetResearchUseCount()));
}

void TopDataWindow::OnUpdate(float unscaledDt) {
    if (m_pointer) m_pointer->Update(unscaledDt);
    // The earned minute moves on with the clock, not only with payments.
    m_incomeClock += unscaledDt;
    if (m_incomeClock < 0.5f) return;
    m_incomeClock = 0.0f;
    RefreshSecondIncome();
    RefreshVaultLoss();
}

void TopDataWindow::RefreshSecondIncome() {
    const double perMinute = CurrencyMgr::Instance().EarnedPerMinute().credited;
    WorldStats::Instance().NoteHudIncome(perMinute);
    SetRaw(m_growth, HudRules::IncomeText(perMinute));
}

void TopDataWindow::RefreshVaultLoss() {
    auto& wallet = CurrencyMgr::Instance();
    const float p = wallet.GetGoldProgress();
    if (!HudRules::Badge(p).shown || !m_fullText) return;
    const EarnWindow::Totals minute = wallet.EarnedPerMinute();
    const double lost = minute.offered - minute.credited;
    // With a loss beside it the short word keeps the pill readable in every language.
    const std::string word = RefLanguage::GetValue(p > 1.0f && lost <= 0 ? "Overflow !" : "Full !");
    m_fullText->SetRaw(HudRules::VaultLossText(word, lost));
}

void TopDataWindow::OpenVault() {
    SampleView::FactoryView* view = SampleView::FactoryViewMgr::Instance().CurrentView();
    VaultRoomView* vault = view ? view->GetVaultRoom() : nullptr;
    if (!vault) {
        eng::Log::Warning("HUD: no vault in the current studio to open");
        return;
    }
    vault->ClickTarget(true);
}

void TopDataWindow::RefreshPlusButtons() {
    const bool shown = HudRules::ButtonsShown(TutorialMgr::Instance().InBaseTutorial());
    Show(m_cashAdd, shown);
    Show(m_diamondAdd, shown);
}

void TopDataWindow::OnStarButton() {
    // A press while the tip is open does nothing; the tip is hidden by the ScreenClick message,
    // not by this button.
    if (!m_starTip || m_starTip->activeSelf()) return;
    auto& wallet = CurrencyMgr::Instance();
    Util::SetTextFormat(m_starTipLevel, "Level {0}", {SendValue(wallet.GetStarLv(-1))});
    SetRaw(m_starTipCount, wallet.GetStarProgressStr());
    Show(m_starTip, true);
}

bool TopDataWindow::IconScreenPoint(int currencyType, glm::vec2& out) {
    eng::ui::Image* icon = nullptr;
    // A value outside these three currencies matches no case, so the icon stays null and the
    // result is false.
    switch (static_cast<CurrencyType>(currencyType)) {
        case CurrencyType::Cash:
            icon = m_cashIcon;
            break;
        case CurrencyType::Diamond:
            icon = m_diamondIcon;
            break;
        case CurrencyType::Star:
            icon = m_starIcon;
            break;
    }
    if (!icon) return false;
    auto p =
        eng::Engine::Get().System<eng::ui::UiSystem>().ElementScreenCenter(*icon->gameObject());
    if (!p) return false;
    // Written only on success; after a false return the caller's value is unchanged.
    out = *p;
    return true;
}

void TopDataWindow::OnShowTopMissionTip(const Payload& p) {
    // Queued in every case. If a banner is already running, its chain picks this one up in turn,
    // so banners play in the order they arrived.
    missionTipQueue.push_back(p);
    if (!isTaskRunning) StartNextTip();
}

void TopDataWindow::StartNextTip() {
    if (missionTipQueue.empty()) {
        // The flag drops only here, once the queue is empty. It stays up during the pause between
        // banners, so a message arriving then waits instead of starting a second chain.
        isTaskRunning = false;
        return;
    }
    isTaskRunning = true;
    // Taken off the queue before RunTip, which may call StartNextTip straight away and would
    // otherwise meet the same tip again.
    Payload p = std::move(missionTipQueue.front());
    missionTipQueue.pop_front();
    RunTip(std::move(p));
}

// One banner: wait for the main state, grow in, stay, shrink out, pause, then the next. The
// timers target the window, so they end with it.
void TopDataWindow::RunTip(Payload p) {
    eng::GameObject* go = gameObject();
    // Outside the main state the same tip tries again every second, and the tips behind it keep
    // waiting, so their order holds.
    if (GameStateMgr::Instance().curState != GameState::Main) {
        eng::tw::DelayedCall(1.0f, [this, p] { RunTip(p); })->SetTarget(go, go->AliveToken());
        return;
    }
    if (!m_banner) {
        eng::Log::Warning("window TopDataWindow: no banner, mission tip skipped");
        // The queue is still drained without a banner: each tip is skipped in turn until
        // StartNextTip finds nothing left and lowers the flag.
        StartNextTip();
        return;
    }
    // The first value is the text key and the second the goal put into it; a missing one becomes
    // an empty key or 0.
    const std::string key = p.empty() ? std::string() : p[0].AsString();
    const double goal = p.size() > 1 ? p[1].AsDouble() : 0.0;
    Util::SetTextFormat(m_bannerText, key, {SendValue(goal)});
    // Set to zero before the banner is shown, so it does not appear at its old size first.
    m_banner->SetLocalScale(glm::vec3(0.0f));
    Show(m_banner, true);
    if (tipTw) tipTw->Kill();
    tipTw = eng::tw::DOScale(m_banner, 1.0f, 0.5f);
    // Counted from the start of the growth: 0.5 s growing, 2 s at full size, 0.5 s shrinking and
    // 0.8 s hidden make 3.8 s for each banner.
    eng::tw::DelayedCall(2.5f, [this, go] {
        if (tipTw) tipTw->Kill();
        tipTw = eng::tw::DOScale(m_banner, 0.0f, 0.5f);
        // The next tip is started only from this completion, so the shrink must run to its end for
        // the queue to move on.
        tipTw->OnComplete([this, go] {
            Show(m_banner, false);
            eng::tw::DelayedCall(0.8f, [this] { StartNextTip(); })->SetTarget(go, go->AliveToken());
        });
    })->SetTarget(go, go->AliveToken());
}
