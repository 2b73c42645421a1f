/*
 * Offers an amount of one currency for an ad. Fill works out the offer from the current income,
 * and OnAd copies what is on show, so the finished ad pays exactly that. The callback grants it
 * through the ShowFlyCoin message, then closes the window by name and so needs no live pointer to
 * it.
 */
#include "ui/FreeRewardWindow.h"

#include "core/Send.h"
#include "economy/FactoryMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/LangProxy.h"
#include "ui/RewardWindowRules.h"

void FreeRewardWindow::OpenWindow(CurrencyType type) {
    FreeRewardWindow* w = Instance();
    if (!w) return;  // the manager has logged the missing template
    w->currencyType = type;
    if (w->hasOpen) w->Fill();  // already open: the offer changes, the window stays
    WindowMgr::Instance().OpenWindow<FreeRewardWindow>();
}

void FreeRewardWindow::InitCtrl() {
    m_title = BindText("Root/ribbon/txtTitle");
    m_picture = BindImage("Root/picture");
    m_icon = BindImage("Root/Amount/icon");
    m_amount = Bind<eng::ui::Text>("Root/Amount/txtAmount", "Text");
    m_ad = BindButton("Root/btnAd", [this] { OnAd(); });
    m_close = BindButton("Root/btnClose", [this] { CloseWindow(); });
}

// Worked out afresh on each opening, as income may have changed since the last.
void FreeRewardWindow::OnPreOpen() {
    Fill();
}

void FreeRewardWindow::Fill() {
    const FreeRewardOffer o =
        RewardWindowRules::FreeReward(currencyType, FactoryMgr::Instance().RewardPerSecondIncome());
    // The rules' answer replaces the stored kind as well as the amount; OnAd reads both fields, so
    // payment and display agree.
    currencyType = o.type;
    reward = o.reward;
    Util::SetText(m_title, o.title);
    if (m_picture) m_picture->SetSprite("UI", o.picture);
    if (m_icon) m_icon->SetSprite("UI", o.icon);
    if (m_amount) m_amount->SetText(o.amountText);
}

void FreeRewardWindow::OnAd() {
    if (reward <= 0.0) return;  // no income yet: a minute of it is nothing
    // The amount and kind are fixed now: a later offer in this window never changes them.
    const CurrencyType type = currencyType;
    const double amount = reward;
    // Read before the ad, so the icons' start point does not need the window later.
    const glm::vec3 at = gameObject()->position();
    m_request.Request(AdType::CollectTips, [type, amount, at] {
        Send::SendMsg(SendType::ShowFlyCoin,
                      {SendValue(type), SendValue(at), SendValue(RewardWindowRules::kIcons),
                       SendValue(amount), SendValue(true)});
        WindowMgr::Instance().CloseWindow(kName);
    });
    // Applies the button lock in the same frame as the tap.
    OnUpdate(0.0f);
}

void FreeRewardWindow::OnUpdate(float) {
    const bool busy = m_request.Busy();
    if (m_ad) m_ad->interactable = !busy;
    if (m_close) m_close->interactable = !busy;
}

// Buttons locked by a running ad are released here, so the next opening does not start with them
// dead.
void FreeRewardWindow::OnPreClose() {
    m_request.Forget();
    if (m_ad) m_ad->interactable = true;
    if (m_close) m_close->interactable = true;
    BaseWindow::OnPreClose();
}
