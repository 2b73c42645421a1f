#pragma once
// The vault: its rank (up to 10) sets how much cash the shop's purse can hold.
#include <string>

#include "economy/RoomInfo.h"
#include "economy/VaultRoomData.h"
#include "refdata/VaultRoomType.h"

class VaultRoomInfo final : public RoomInfo<VaultRoomType, VaultRoomData> {
  public:
    static constexpr int kMaxRank = 10;
    inline static const std::string VAULT_LV = "VaultRoom_LV";
    inline static const std::string VAULT_UNLOCK_TIME = "VaultRoom_UNLOCK_TIME";

    VaultRoomInfo(int index, AreaShop* shop, const ::RefRoom* refRoom);

    int VaultRoomID = 0;

  protected:
    void RankedUp() override;
};
