#pragma once
// One upgrade line of a photo floor: more profit, more speed or more equipment.
#include "economy/AreaLineData.h"
#include "refdata/FloorType.h"
#include "refdata/RefFloor.h"

class FloorData final : public AreaLineData<RefFloor> {
  public:
    FloorData(const BaseAreaInfo* floor, const RefFloor* row, const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    float GetValue(int _lv) const override;

    int FloorID = 0;
    int FactoryID = 0;
    ::FloorType FloorType = ::FloorType::AddProfit;
    const RefFloor* refFloor = nullptr;
};
