#pragma once
// One upgrade line of the staff lounge: staff resting there, speed, equipment.
#include "economy/AreaLineData.h"
#include "refdata/RefRestRoom.h"
#include "refdata/RestRoomType.h"

class RestRoomData final : public AreaLineData<RefRestRoom> {
  public:
    RestRoomData(const BaseAreaInfo* room, const RefRestRoom* row, const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    float GetValue(int _lv) const override;

    int RestRoomID = 0;
    int FactoryID = 0;
    ::RestRoomType RestRoomType = ::RestRoomType::Hire;
    const RefRestRoom* refRestRoom = nullptr;
};
