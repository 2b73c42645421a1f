#pragma once
// One upgrade line of a dress area: profit, changing speed, or the dresses on show.
#include "economy/AreaLineData.h"
#include "refdata/DressType.h"
#include "refdata/RefDress.h"

class DressData final : public AreaLineData<RefDress> {
  public:
    DressData(const BaseAreaInfo* area, const RefDress* row, const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    float GetValue(int _lv) const override;

    int FactoryID = 0;
    ::DressType DressType = ::DressType::AddProfit;
    const RefDress* refDress = nullptr;
};
