#include "economy/VaultRoomInfo.h"

#include "core/LocalSave.h"
#include "economy/CurrencyMgr.h"
#include "engine/base/Log.h"

VaultRoomInfo::VaultRoomInfo(int index, AreaShop* shop, const ::RefRoom* refRoom)
    : RoomInfo(index, shop, refRoom, ::AreaType::Vault, VAULT_LV, VAULT_UNLOCK_TIME,
               MissionType::VaultRank, "") {
    VaultRoomID = RoomID;
    AreaType = ::AreaType::Vault;
    // Set first: the countdown length of rank 5 and above depends on it.
    MaxRank = kMaxRank;
    m_lv = LocalSave::GetInt(LV_KEY, 0);
    ClampStoredRank();
    // The first shop's vault is given.
    if (FactoryID == 1 && m_lv == 0 && Index == 0) Unlock();
    m_unlockTime = LocalSave::GetLong(UNLOCK_TIME_KEY, 0);
    State = RoomStateOf(m_lv, m_unlockTime);
    AddLines<RefVaultRoom>(this);
    BindResearch();
}

void VaultRoomInfo::RankedUp() {
    EconomyEvents::Log("VaultRoom", {FactoryID, m_lv});
    if (CurrencyInfo* purse = CurrencyMgr::Instance().GetInfo(FactoryID))
        purse->SetVaultRoomLv(m_lv);
    else
        eng::Log::Error("{}: no purse for shop {}, the cash capacity stays", Describe(), FactoryID);
    // Sent even when no purse was found.
    Send::SendMsg(SendType::GoldChange);
}
