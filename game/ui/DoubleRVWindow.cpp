/*
 * Plays an ad for more double-income time and keeps the time bar, the dots and the buttons in step
 * with DoubleRVMgr. The window stores no time or ad count of its own: it reads both from the
 * manager on opening and after a finished ad, and the time also on RefreshDoubleRVTime. The ad's
 * callback works without the window, so what it grants does not depend on the window still being
 * open.
 */
#include "ui/DoubleRVWindow.h"

#include "core/Send.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/DoubleRVMgr.h"
#include "ui/LangProxy.h"
#include "ui/RewardWindowRules.h"

void DoubleRVWindow::InitCtrl() {
    m_desc = BindText("Root/txtDesc");
    m_time = Bind<eng::ui::Text>("Root/txtTime", "Text");
    m_fill = BindImage("Root/Bar/fill");
    if (auto* icon = BindImage("Root/Bonus/icon")) m_diamondIcon = icon->gameObject();
    m_bonus = Bind<eng::ui::Text>("Root/Bonus/txtBonus", "Text");
    m_ad = BindButton("Root/btnAd", [this] { OnAd(); });
    m_close = BindButton("Root/btnClose", [this] { CloseWindow(); });
    Util::SetTextFormat(m_desc, "Get {0}min of double income",
                        {SendValue(RewardWindowRules::DoubleRVMinutes(DoubleRVMgr::perAddTime))});
    if (m_bonus) m_bonus->SetText(std::to_string(static_cast<int>(rewardCount)));
    // Emptied first so that a second run cannot list the same dots twice.
    countViews.clear();
    if (eng::GameObject* row = FindChild("Root/Dots")) {
        for (eng::GameObject* dot : row->children()) {
            eng::GameObject* on = dot->Find("on");
            if (!on) {
                eng::Log::Warning("window DoubleRVWindow: dot {} has no child on", dot->name());
                continue;
            }
            // The position in this list is the index RefreshDots tests against the ad count.
            countViews.push_back(on);
        }
    }
}

void DoubleRVWindow::OnPreOpen() {
    RefreshTime(DoubleRVMgr::Instance().GetTimeProgress());
    RefreshDots();
}

void DoubleRVWindow::OnOpen() {
    // The world camera is off while the window is up.
    Send::SendMsg(SendType::ChengeMainCameraState, {SendValue(false)});
}

// Undoes what opening and a running ad left behind: the camera comes back on, and the buttons
// OnUpdate may have locked are enabled for the next opening.
void DoubleRVWindow::OnPreClose() {
    Send::SendMsg(SendType::ChengeMainCameraState, {SendValue(true)});
    m_request.Forget();
    if (m_ad) m_ad->interactable = true;
    if (m_close) m_close->interactable = true;
    BaseWindow::OnPreClose();
}

void DoubleRVWindow::InitMsg() {
    Listen<&DoubleRVWindow::OnRefreshTime>(SendType::RefreshDoubleRVTime, this);
}

// The message may carry the new progress or nothing; without it the manager is asked.
void DoubleRVWindow::OnRefreshTime(const Payload& p) {
    RefreshTime(p.empty() ? DoubleRVMgr::Instance().GetTimeProgress() : p[0].AsFloat());
}

void DoubleRVWindow::RefreshTime(float p) {
    const DoubleRVView v = RewardWindowRules::DoubleRVTime(p, DoubleRVMgr::maxRvTime);
    if (m_time) m_time->SetText(v.timeText);
    if (m_fill) m_fill->SetFillAmount(v.fill);
}

void DoubleRVWindow::RefreshDots() {
    const int count = DoubleRVMgr::Instance().DoubleRvCount();
    for (size_t i = 0; i < countViews.size(); ++i)
        countViews[i]->SetActive(RewardWindowRules::DotFilled(static_cast<int>(i), count));
}

void DoubleRVWindow::OnAd() {
    // Read now, while the window is there; the callback gets the point by value and does not use
    // this.
    const glm::vec3 at = m_diamondIcon ? m_diamondIcon->position() : gameObject()->position();
    m_request.Request(AdType::DoubleRV, [at] {
        auto& mgr = DoubleRVMgr::Instance();
        mgr.AddTime();
        // Only a true result sends the diamond icons.
        const bool bonus = mgr.GetReward();
        if (bonus)
            Send::SendMsg(SendType::ShowFlyCoin,
                          {SendValue(CurrencyType::Diamond), SendValue(at),
                           SendValue(RewardWindowRules::kIcons), SendValue(rewardCount)});
        // The window stays open; it may have closed while the ad played.
        auto* w = dynamic_cast<DoubleRVWindow*>(WindowMgr::Instance().FindWindow(kName));
        if (w && w->hasOpen) {
            w->RefreshTime(mgr.GetTimeProgress());
            w->RefreshDots();
        }
    });
    // Updates the button lock at once instead of at the next update, so a second tap cannot come
    // in between.
    OnUpdate(0.0f);
}

void DoubleRVWindow::OnUpdate(float) {
    const bool busy = m_request.Busy();
    if (m_ad) m_ad->interactable = !busy;
    if (m_close) m_close->interactable = !busy;
}
