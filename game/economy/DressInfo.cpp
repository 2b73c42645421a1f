#include "economy/DressInfo.h"

#include "core/LocalAssetMgr.h"
#include "economy/CurrencyMgr.h"

DressInfo::DressInfo(AreaShop* shop, bool isFemale, int index, const ::RefRoom* refRoom)
    : LinedAreaInfo(index, shop, refRoom, ::AreaType::Dress, DressType::AddProfit, BASE_GAIN,
                    5.0f) {
    LV_KEY = Key(DRESS_LV, std::to_string(Index), std::to_string(FactoryID));
    UNLOCK_TIME_KEY = Key(DRESS_UNLOCK_TIME, std::to_string(Index), std::to_string(FactoryID));
    Init(isFemale ? ::AreaType::Wedding : ::AreaType::BusinessSuit);
    AddLines<RefDress>(this);
    // Every dress area starts open at rank 1.
    if (m_lv == 0) UpgradeSuccess();
    BindResearch();
}

MissionType DressInfo::RankMission() const {
    return AreaType == ::AreaType::Wedding ? MissionType::WeddingRank
                                           : MissionType::BusinessSuitRank;
}

bool DressInfo::TryUnlock() {
    // Dress areas open at rank 1: unlocking one that is open would take cash for a rank.
    if (State != RoomState::Lock) return false;
    if (!CurrencyMgr::Instance().Spend(GetUnlockCost())) return false;
    UpgradeSuccess();
    if (IsCurrentShop()) {
        Send::SendMsg(SendType::RoomUpgrade, {AreaType});
        Send::SendMsg(SendType::ShowNewFloor, {SendValue::Object(this)});
        LocalAssetMgr::Instance().ReleaseUnused();
    }
    return true;
}
