#pragma once
// One upgrade line of a photo floor: more profit, more speed or more equipment.
#include "economy/BaseDataInfo.h"
#include "refdata/FloorType.h"
#include "refdata/RefFloor.h"

class FloorInfo;

class FloorData final : public BaseDataInfo {
  public:
    FloorData(::FloorInfo* floor, const RefFloor* row, const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    void CheckMax(const std::vector<int>& stepList, int areaLv) override;
    double GetUpgradeCost() const override { return DiscountedCost(); }
    float GetValue(int _lv) const override;
    void RefreshResearchDiscount() override;

    int FloorID = 0;
    int FactoryID = 0;
    ::FloorType FloorType = ::FloorType::AddProfit;
    ::FloorInfo* FloorInfo = nullptr;
    const RefFloor* refFloor = nullptr;
};
