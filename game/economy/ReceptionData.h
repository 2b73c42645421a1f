#pragma once
// One upgrade line of the reception (the shop itself): profit, waiter speed, advertising, hire.
#include "economy/AreaLineData.h"
#include "refdata/ReceptionType.h"
#include "refdata/RefReception.h"

class ReceptionData final : public AreaLineData<RefReception> {
  public:
    ReceptionData(const BaseAreaInfo* shop, const RefReception* row,
                  const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    float GetValue(int _lv) const override;

    int FactoryID = 0;
    ::ReceptionType ReceptionType = ::ReceptionType::AddProfit;
    const RefReception* refReception = nullptr;
};
