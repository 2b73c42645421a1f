#pragma once
// The staff lounge: built and ranked like the other rooms, but it earns nothing.
#include <string>

#include "economy/RestRoomData.h"
#include "economy/RoomInfo.h"
#include "refdata/RestRoomType.h"

class RestRoomInfo final : public RoomInfo<RestRoomType, RestRoomData> {
  public:
    inline static const std::string REST_LV = "RestRoom_LV";
    inline static const std::string REST_UNLOCK_TIME = "RestRoom_UNLOCK_TIME";

    RestRoomInfo(int index, AreaShop* shop, const ::RefRoom* refRoom);

    int RestRoomID = 0;
};
