#include "economy/RestRoomData.h"

#include "core/Seam.h"
#include "core/Send.h"
#include "economy/EconomyEvents.h"
#include "economy/IResearchSeam.h"
#include "economy/RestRoomInfo.h"

RestRoomData::RestRoomData(::RestRoomInfo* room, const RefRestRoom* row,
                           const ::RefRoomLvCost* costRow)
    : RestRoomID(room->RestRoomID),
      FactoryID(room->FactoryID),
      RestRoomType(row->RestRoomType),
      RestRoomInfo(room),
      refRestRoom(row) {
    Index = room->Index;
    BindCost(room, costRow, static_cast<int>(RestRoomType));
    Init("RestRoom_Lv_" + EnumName(RestRoomType) + "_" + std::to_string(RestRoomID) + "_" +
             std::to_string(FactoryID),
         row->DefaultLv);
    CheckMax({}, 0);
}

void RestRoomData::CheckMax(const std::vector<int>& /*stepList*/, int /*areaLv*/) {
    BaseDataInfo::CheckMax(refRestRoom->MaxLvStepList, RestRoomInfo->Lv());
}

float RestRoomData::GetValue(int _lv) const {
    if (RestRoomType == ::RestRoomType::Hire) return static_cast<float>(LvArg(_lv));
    return 0.0f;
}

void RestRoomData::RefreshResearchDiscount() {
    RaiseDiscount(
        Seam<IResearchSeam>::Get().CurrentBest(AreaType::RestRoom, ResearchType::Discount));
}

void RestRoomData::LvUp(bool isFree) {
    if (!PayAndLevel(isFree)) return;
    EconomyEvents::Log("StaffLounge", {FactoryID, EnumName(RestRoomType), m_lv});
    Send::SendMsg(SendType::RoomUpgrade, {AreaType::RestRoom});
}
