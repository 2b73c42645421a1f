#pragma once
// One upgrade line of the make-up room: profit, speed, equipment, dressing tables.
#include "economy/AreaLineData.h"
#include "refdata/MakeUpRoomType.h"
#include "refdata/RefMakeUpRoom.h"

class MakeUpRoomData final : public AreaLineData<RefMakeUpRoom> {
  public:
    MakeUpRoomData(const BaseAreaInfo* room, const RefMakeUpRoom* row,
                   const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    float GetValue(int _lv) const override;

    int MakeUpRoomID = 0;
    int FactoryID = 0;
    ::MakeUpRoomType MakeUpRoomType = ::MakeUpRoomType::AddProfit;
    const RefMakeUpRoom* refMakeUpRoom = nullptr;
};
