#pragma once
// One upgrade line of the reception (the shop itself): profit, waiter speed, advertising, hire.
#include "economy/BaseDataInfo.h"
#include "refdata/ReceptionType.h"
#include "refdata/RefReception.h"

class FactoryInfo;

class ReceptionData final : public BaseDataInfo {
  public:
    ReceptionData(::FactoryInfo* shop, const RefReception* row, const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    void CheckMax(const std::vector<int>& stepList, int areaLv) override;
    double GetUpgradeCost() const override { return DiscountedCost(); }
    float GetValue(int _lv) const override;
    void RefreshResearchDiscount() override;

    int FactoryID = 0;
    ::ReceptionType ReceptionType = ::ReceptionType::AddProfit;
    ::FactoryInfo* FactoryInfo = nullptr;
    const RefReception* refReception = nullptr;
};
