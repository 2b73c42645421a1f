#pragma once
// The dining room: customers eat after their photograph and may leave a tip.
#include <string>

#include "economy/DiningRoomData.h"
#include "economy/RoomInfo.h"
#include "refdata/DiningRoomType.h"

class DiningRoomInfo final : public RoomInfo<DiningRoomType, DiningRoomData> {
  public:
    static constexpr float BASE_GAIN = 750.0f;
    inline static const std::string DINING_LV = "DiningRoom_LV";
    inline static const std::string DINING_UNLOCK_TIME = "DiningRoom_UNLOCK_TIME";

    DiningRoomInfo(int index, AreaShop* shop, const ::RefRoom* refRoom);

    int DiningRoomID = 0;
};
