#pragma once
// One upgrade line of the dining room: profit, eating speed, dessert (tip chance), tables.
#include "economy/AreaLineData.h"
#include "refdata/DiningRoomType.h"
#include "refdata/RefDiningRoom.h"

class DiningRoomData final : public AreaLineData<RefDiningRoom> {
  public:
    DiningRoomData(const BaseAreaInfo* room, const RefDiningRoom* row,
                   const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    float GetValue(int _lv) const override;

    int DiningRoomID = 0;
    int FactoryID = 0;
    ::DiningRoomType DiningRoomType = ::DiningRoomType::AddProfit;
    const RefDiningRoom* refDiningRoom = nullptr;
};
