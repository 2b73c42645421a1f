#pragma once
// The make-up room: built behind an unlock countdown, pays per customer made up.
#include <string>

#include "economy/MakeUpRoomData.h"
#include "economy/RoomInfo.h"
#include "refdata/MakeUpRoomType.h"

class MakeUpRoomInfo final : public RoomInfo<MakeUpRoomType, MakeUpRoomData> {
  public:
    static constexpr float BASE_GAIN = 310.0f;
    // The room key is spelled "MakeupRoom", its lines' keys "MakeUpRoom".
    inline static const std::string MAKEUP_LV = "MakeupRoom_LV";
    inline static const std::string MAKEUP_UNLOCK_TIME = "MakeupRoom_UNLOCK_TIME";

    MakeUpRoomInfo(int index, AreaShop* shop, const ::RefRoom* refRoom);

    int MakeUpRoomID = 0;
};
