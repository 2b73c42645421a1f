#pragma once
// One upgrade line of a dress area: profit, changing speed, or the dresses on show.
#include "economy/BaseDataInfo.h"
#include "refdata/DressType.h"
#include "refdata/RefDress.h"

class DressInfo;

class DressData final : public BaseDataInfo {
  public:
    DressData(::DressInfo* area, const RefDress* row, const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    void CheckMax(const std::vector<int>& stepList, int areaLv) override;
    double GetUpgradeCost() const override { return DiscountedCost(); }
    float GetValue(int _lv) const override;
    void RefreshResearchDiscount() override;

    int FactoryID = 0;
    ::DressType DressType = ::DressType::AddProfit;
    ::DressInfo* DressInfo = nullptr;
    const RefDress* refDress = nullptr;
};
