#include "rewards/OfflineOffer.h"

#include <algorithm>
#include <cmath>

#include "core/IWindowSeam.h"
#include "core/LocalSave.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "economy/Countdown.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "rewards/OfflineMgr.h"
#include "services/MsgTips.h"
#include "services/MyAdManager.h"

void OfflineOffer::Load() {
    offSeconds = std::max<int64_t>(0, LocalSave::GetLong(PENDING_TIME_KEY, 0));
    reward = LocalSave::GetMoney(PENDING_REWARD_KEY, "0");
    // The finite test is needed for NaN, which the < 0.0 comparison lets through. The seconds go
    // too, or they would use up the cap with no reward behind them.
    if (!std::isfinite(reward) || reward < 0.0) {
        eng::Log::Error("unpaid offline reward \"{}\" is not a payable amount, dropped",
                        LocalSave::GetString(PENDING_REWARD_KEY, ""));
        reward = 0.0;
        offSeconds = 0;
        Store();
    }
    m_open = false;
}

void OfflineOffer::Store() {
    LocalSave::SetLong(PENDING_TIME_KEY, offSeconds);
    LocalSave::SetMoney(PENDING_REWARD_KEY, reward);
}

bool OfflineOffer::Open(int64_t seconds) {
    const int64_t cap = OfflineMgr::Instance().maxOffTime;
    const int64_t total = std::min(cap, Countdown::Add(offSeconds, std::max<int64_t>(0, seconds)));
    // Only the part that fits under the cap is paid: cap 10800, 9000 s pending and 3000 s new give
    // 1800 added. Pending seconds already above the cap add nothing.
    const int64_t added = std::max<int64_t>(0, total - offSeconds);
    const double r = FactoryMgr::Instance().RewardPerSecondIncome() *
                     OfflineMgr::Instance().awayShare * static_cast<double>(added);
    // At zero income the seconds are not recorded, so they take nothing from the cap.
    if (r > 0.0) {
        reward += r;
        offSeconds = total;
        Store();
    }
    if (reward <= 0.0) return false;
    m_open = true;
    eng::Log::Info("Offline reward {} for {} s", ToolMgr::ACNum(reward, false, 3), seconds);
    Seam<IWindowSeam>::Get().OpenWindow("OfflineWindow");
    return true;
}

bool OfflineOffer::Pay(int multiple, const glm::vec3& windowPos) {
    if (!m_open) return false;  // paid once per offer
    m_open = false;
    // Credited past the vault like the time warps: the window promised this amount.
    const double paid = reward * multiple;
    reward = 0.0;
    offSeconds = 0;
    Store();
    Send::SendMsg(SendType::ShowFlyCoin,
                  {SendValue(CurrencyType::Cash), SendValue(windowPos), SendValue(10 * multiple),
                   SendValue(paid), SendValue(true)});
    return true;
}

bool OfflineOffer::Collect(const glm::vec3& windowPos) {
    return Pay(1, windowPos);
}

void OfflineOffer::CollectWithAd(const glm::vec3& windowPos) {
    if (!m_open) return;
    // The position is captured by value because the callback may run after this call returns. Pay
    // tests m_open again, so an offer collected meanwhile is not paid twice.
    MyAdManager::Instance().ShowRewardAD(
        AdType::Offline, [windowPos] { OfflineOffer::Instance().Pay(2, windowPos); });
}

bool OfflineOffer::CollectWithDiamonds(const glm::vec3& windowPos) {
    if (!m_open) return false;
    auto& wallet = CurrencyMgr::Instance();
    // Too few diamonds leave the offer open, so another choice can still be made.
    if (wallet.Diamond() < diamondCost) {
        MsgTips::ShowNoDiamondTip();
        return false;
    }
    wallet.AddDiamond(-diamondCost);
    return Pay(3, windowPos);
}
