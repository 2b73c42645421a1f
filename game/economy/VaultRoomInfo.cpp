#include "economy/VaultRoomInfo.h"

#include "core/LocalAssetMgr.h"
#include "core/LocalSave.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyEvents.h"
#include "economy/FactoryInfo.h"
#include "economy/IResearchSeam.h"
#include "engine/base/Log.h"
#include "refdata/MissionType.h"
#include "refdata/RefRoomLvCost.h"

VaultRoomInfo::VaultRoomInfo(int index, ::FactoryInfo* shop, const ::RefRoom* refRoom)
    : FactoryInfo(shop) {
    Index = index;
    RefRoom = refRoom;
    FactoryID = shop ? shop->FactoryID : 0;
    VaultRoomID = FactoryID + Index;
    LV_KEY = Key(VAULT_LV, std::to_string(VaultRoomID), std::to_string(FactoryID));
    UNLOCK_TIME_KEY =
        Key(VAULT_UNLOCK_TIME, std::to_string(VaultRoomID), std::to_string(FactoryID));
    AreaType = ::AreaType::Vault;
    // Set first: the countdown length of rank 5 and above depends on it.
    MaxRank = kMaxRank;
    m_lv = LocalSave::GetInt(LV_KEY, 0);
    if (m_lv > kMaxRank) {
        eng::Log::Warning("{}: stored rank {} is above the vault's highest rank, using {}",
                          Describe(), m_lv, kMaxRank);
        SetLv(kMaxRank);
    }
    // The first shop's vault is given.
    if (FactoryID == 1 && m_lv == 0 && Index == 0) Unlock();
    m_unlockTime = LocalSave::GetLong(UNLOCK_TIME_KEY, 0);
    State = RoomStateOf(m_lv, m_unlockTime);
    const ::RefRoomLvCost* cost = refRoom ? RefRoomLvCost::GetRef(refRoom->Index) : nullptr;
    for (const auto& [key, row] : RefVaultRoom::cacheMap())
        AddLine(dataDic, row->VaultRoomType,
                std::make_unique<VaultRoomData>(this, row.get(), cost));
    RefreshProfit();
    ResearchGroup = Seam<IResearchSeam>::Get().ResearchGroup(AreaType, FactoryID);
}

VaultRoomData* VaultRoomInfo::GetData(VaultRoomType type) const {
    auto it = dataDic.find(type);
    return it == dataDic.end() ? nullptr : it->second.get();
}

void VaultRoomInfo::RefreshProfit() {
    for (auto& [type, line] : dataDic)
        line->RefreshResearchDiscount();
    RefreshData();
}

void VaultRoomInfo::RefreshData() {
    TotalUnlockTime = static_cast<float>(GetUnlockTime());
}

void VaultRoomInfo::Unlock() {
    UpgradeSuccess();
    if (FactoryInfo && FactoryInfo->IsCurrntChooseFactory()) {
        Send::SendMsg(SendType::RoomUnlock);
        LocalAssetMgr::Instance().ReleaseUnused();
    }
}

void VaultRoomInfo::UpgradeSuccess() {
    BaseAreaInfo::UpgradeSuccess();
    if (FactoryInfo) FactoryInfo->CleanInBuildArea(this);
    CheckMaxAll(dataDic);
    RefreshData();
    EconomyEvents::Log("VaultRoom", {FactoryID, m_lv});
    if (CurrencyInfo* purse = CurrencyMgr::Instance().GetInfo(FactoryID))
        purse->SetVaultRoomLv(m_lv);
    else
        eng::Log::Error("{}: no purse for shop {}, the cash capacity stays", Describe(), FactoryID);
    Send::SendMsg(SendType::MissionValueAdd,
                  {MissionType::VaultRank, static_cast<double>(m_lv), 0, FactoryID});
    Send::SendMsg(SendType::GoldChange);
    Send::SendMsg(SendType::RoomUpgrade, {AreaType::Vault});
}

void VaultRoomInfo::Reset() {
    BaseAreaInfo::Reset();
    State = RoomState::Lock;
    RefreshProfit();
}
