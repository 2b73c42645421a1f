#include "rewards/OfflineOffer.h"

#include "core/IWindowSeam.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "services/MsgTips.h"
#include "services/MyAdManager.h"

bool OfflineOffer::Open(int64_t seconds) {
    const double r = FactoryMgr::Instance().FactorysPerSecondIncome * static_cast<double>(seconds);
    if (r <= 0.0) return false;
    reward = r;
    offSeconds = seconds;
    m_open = true;
    eng::Log::Info("Offline reward {} for {} s", ToolMgr::ACNum(reward, false, 3), seconds);
    Seam<IWindowSeam>::Get().OpenWindow("OfflineWindow");
    return true;
}

bool OfflineOffer::Pay(int multiple, const glm::vec3& windowPos) {
    if (!m_open) return false;  // paid once per offer
    m_open = false;
    Send::SendMsg(SendType::ShowFlyCoin,
                  {SendValue(CurrencyType::Cash), SendValue(windowPos), SendValue(10 * multiple),
                   SendValue(reward * multiple), SendValue(false)});
    return true;
}

bool OfflineOffer::Collect(const glm::vec3& windowPos) {
    return Pay(1, windowPos);
}

void OfflineOffer::CollectWithAd(const glm::vec3& windowPos) {
    if (!m_open) return;
    MyAdManager::Instance().ShowRewardAD(
        AdType::Offline, [windowPos] { OfflineOffer::Instance().Pay(2, windowPos); });
}

bool OfflineOffer::CollectWithDiamonds(const glm::vec3& windowPos) {
    if (!m_open) return false;
    auto& wallet = CurrencyMgr::Instance();
    if (wallet.Diamond() < diamondCost) {
        MsgTips::ShowNoDiamondTip();
        return false;
    }
    wallet.AddDiamond(-diamondCost);
    return Pay(3, windowPos);
}
