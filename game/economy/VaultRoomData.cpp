#include "economy/VaultRoomData.h"

#include "core/Seam.h"
#include "core/Send.h"
#include "economy/IResearchSeam.h"
#include "economy/VaultRoomInfo.h"

VaultRoomData::VaultRoomData(::VaultRoomInfo* room, const RefVaultRoom* row,
                             const ::RefRoomLvCost* costRow)
    : VaultRoomID(room->VaultRoomID),
      FactoryID(room->FactoryID),
      VaultRoomType(row->VaultRoomType),
      VaultRoomInfo(room),
      refVaultRoom(row) {
    Index = room->Index;
    BindCost(room, costRow, static_cast<int>(VaultRoomType));
    Init("VaultRoom_Lv_" + EnumName(VaultRoomType) + "_" + std::to_string(VaultRoomID) + "_" +
             std::to_string(FactoryID),
         row->DefaultLv);
    CheckMax({}, 0);
}

void VaultRoomData::CheckMax(const std::vector<int>& /*stepList*/, int /*areaLv*/) {
    BaseDataInfo::CheckMax(refVaultRoom->MaxLvStepList, VaultRoomInfo->Lv());
}

void VaultRoomData::RefreshResearchDiscount() {
    RaiseDiscount(Seam<IResearchSeam>::Get().CurrentBest(AreaType::Vault, ResearchType::Discount));
}

void VaultRoomData::LvUp(bool isFree) {
    if (!PayAndLevel(isFree)) return;
    Send::SendMsg(SendType::RoomUpgrade, {AreaType::Vault});
}
