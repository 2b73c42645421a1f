#include "economy/VaultRoomData.h"

#include "core/Send.h"
#include "economy/BaseAreaInfo.h"

VaultRoomData::VaultRoomData(const BaseAreaInfo* room, const RefVaultRoom* row,
                             const ::RefRoomLvCost* costRow)
    : AreaLineData(room, row, costRow, AreaType::Vault),
      VaultRoomID(room->AreaID()),
      FactoryID(room->FactoryID),
      VaultRoomType(row->VaultRoomType),
      refVaultRoom(row) {
    Load("VaultRoom_Lv_" + EnumName(VaultRoomType) + "_" + std::to_string(VaultRoomID) + "_" +
         std::to_string(FactoryID));
}

void VaultRoomData::LvUp(bool isFree) {
    // On false nothing is sent, so listeners do not refresh for a failed level-up.
    if (!PayAndLevel(isFree)) return;
    Send::SendMsg(SendType::RoomUpgrade, {AreaType::Vault});
}
