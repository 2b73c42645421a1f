#include "ui/FlyRewardWindow.h"

#include "core/Send.h"
#include "economy/CurrencyMgr.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/BoostMgr.h"
#include "services/MsgTips.h"
#include "ui/LangProxy.h"

void FlyRewardWindow::OpenWindow(FlyRewardType _type, double _reward) {
    FlyRewardWindow* w = Instance();
    if (!w) return;
    w->curRewardType = _type;
    w->reward = _reward;
    // A window already open is refilled here; a closed one is filled by OnPreOpen.
    if (w->hasOpen) w->Fill();
    WindowMgr::Instance().OpenWindow<FlyRewardWindow>();
}

void FlyRewardWindow::InitCtrl() {
    m_panel = FindChild("Root");
    m_title = BindText("Root/ribbon/txtTitle");
    m_icon = BindImage("Root/icon");
    m_desc = BindText("Root/txtDesc");
    m_amount = Bind<eng::ui::Text>("Root/txtAmount", "Text");
    m_collect = BindButton("Root/btnCollect", [this] { OnAd(); });
    m_boost = BindButton("Root/btnBoost", [this] { OnAd(); });
    m_auto = BindButton("Root/btnAuto", [this] { OnAd(); });
    m_close = BindButton("Root/btnClose", [this] { CloseWindow(); });
}

void FlyRewardWindow::Fill() {
    const FlyRewardOffer o = RewardWindowRules::FlyReward(curRewardType, reward);
    curRewardType = o.type;
    adType = o.type == FlyRewardType::Coin ? AdType::fly_coin : AdType::fly_boost;
    Util::SetText(m_title, o.title);
    if (m_icon) m_icon->SetSprite("UI", o.icon);
    if (m_amount) {
        m_amount->SetText(o.amountText);
        m_amount->gameObject()->SetActive(o.type == FlyRewardType::Coin ||
                                          o.type == FlyRewardType::Double);
    }
    if (m_desc) {
        Util::SetText(m_desc, o.desc);
        m_desc->gameObject()->SetActive(o.type == FlyRewardType::Boost);
    }
    if (m_collect) m_collect->gameObject()->SetActive(o.showCollect);
    if (m_boost) m_boost->gameObject()->SetActive(o.showBoost);
    if (m_auto) m_auto->gameObject()->SetActive(false);
}

void FlyRewardWindow::OnPreOpen() {
    Fill();
    // Starts at nothing, for OnOpen to grow to full size.
    if (m_panel) m_panel->SetLocalScale(glm::vec3(0.0f));
}

void FlyRewardWindow::OnOpen() {
    if (!m_panel) return;
    if (m_panelTween) m_panelTween->Kill();
    m_panelTween = eng::tw::DOScale(m_panel, 1.0f, 0.3f);
    // Runs on real time, so the panel still opens while game time is paused or slowed.
    m_panelTween->SetUnscaled(true);
}

void FlyRewardWindow::OnPreClose() {
    // A tween still running would go on changing the scale after it is set to 1 below.
    if (m_panelTween) m_panelTween->Kill();
    m_panelTween.reset();
    if (m_panel) m_panel->SetLocalScale(glm::vec3(1.0f));
    m_request.Forget();
    for (eng::ui::Button* b : {m_collect, m_boost, m_auto, m_close})
        if (b) b->interactable = true;
    BaseWindow::OnPreClose();
}

void FlyRewardWindow::OnUpdate(float) {
    const bool busy = m_request.Busy();
    for (eng::ui::Button* b : {m_collect, m_boost, m_auto, m_close})
        if (b) b->interactable = !busy;
}

void FlyRewardWindow::Pay(FlyRewardType type, double amount) {
    if (type == FlyRewardType::Coin) {
        const bool purse = CurrencyMgr::Instance().CurInfo() != nullptr;
        const Payment paid = CurrencyMgr::Instance().Pay(amount, PayRule::Reward);
        if (!purse || paid.credited <= 0.0) MsgTips::ShowTip(kVaultFullTip);
    } else if (type == FlyRewardType::Double) {
        BoostMgr::Instance().AddBoost(static_cast<int>(amount), true, true);
    } else {
        Send::SendMsg(SendType::OpenBoost);
    }
}

void FlyRewardWindow::OnAd() {
    // Kind and amount are fixed at the request.
    const FlyRewardType type = curRewardType;
    const double amount = reward;
    m_request.Request(adType, [type, amount] {
        Pay(type, amount);
        // Closed by name, since the callback holds no window pointer.
        WindowMgr::Instance().CloseWindow(kName);
    });
    OnUpdate(0.0f);
}
