#include "economy/RestRoomInfo.h"

#include "core/LocalAssetMgr.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "economy/EconomyEvents.h"
#include "economy/FactoryInfo.h"
#include "economy/IResearchSeam.h"
#include "refdata/MissionType.h"
#include "refdata/RefRoomLvCost.h"

RestRoomInfo::RestRoomInfo(int index, ::FactoryInfo* shop, const ::RefRoom* refRoom)
    : FactoryInfo(shop) {
    Index = index;
    RefRoom = refRoom;
    FactoryID = shop ? shop->FactoryID : 0;
    RestRoomID = FactoryID + Index;
    LV_KEY = Key(REST_LV, std::to_string(RestRoomID), std::to_string(FactoryID));
    UNLOCK_TIME_KEY = Key(REST_UNLOCK_TIME, std::to_string(RestRoomID), std::to_string(FactoryID));
    Init(::AreaType::RestRoom);
    const ::RefRoomLvCost* cost = refRoom ? RefRoomLvCost::GetRef(refRoom->Index) : nullptr;
    for (const auto& [key, row] : RefRestRoom::cacheMap())
        AddLine(dataDic, row->RestRoomType, std::make_unique<RestRoomData>(this, row.get(), cost));
    RefreshProfit();
    ResearchGroup = Seam<IResearchSeam>::Get().ResearchGroup(AreaType, FactoryID);
}

RestRoomData* RestRoomInfo::GetData(RestRoomType type) const {
    auto it = dataDic.find(type);
    return it == dataDic.end() ? nullptr : it->second.get();
}

void RestRoomInfo::RefreshProfit() {
    for (auto& [type, line] : dataDic)
        line->RefreshResearchDiscount();
    RefreshData();
}

void RestRoomInfo::RefreshData() {
    TotalUnlockTime = static_cast<float>(GetUnlockTime());
}

void RestRoomInfo::Unlock() {
    UpgradeSuccess();
    if (FactoryInfo && FactoryInfo->IsCurrntChooseFactory()) {
        Send::SendMsg(SendType::RoomUnlock);
        LocalAssetMgr::Instance().ReleaseUnused();
        EconomyEvents::Log("StaffLoungeUnlock", {FactoryID});
    }
}

void RestRoomInfo::UpgradeSuccess() {
    BaseAreaInfo::UpgradeSuccess();
    if (FactoryInfo) FactoryInfo->CleanInBuildArea(this);
    CheckMaxAll(dataDic);
    RefreshData();
    Send::SendMsg(SendType::MissionValueAdd,
                  {MissionType::RestRank, static_cast<double>(m_lv), 0, FactoryID});
    Send::SendMsg(SendType::RoomUpgrade, {AreaType});
}

void RestRoomInfo::Reset() {
    BaseAreaInfo::Reset();
    State = RoomState::Lock;
    RefreshProfit();
}
