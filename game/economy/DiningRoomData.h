#pragma once
// One upgrade line of the dining room: profit, eating speed, dessert (tip chance), tables.
#include "economy/BaseDataInfo.h"
#include "refdata/DiningRoomType.h"
#include "refdata/RefDiningRoom.h"

class DiningRoomInfo;

class DiningRoomData final : public BaseDataInfo {
  public:
    DiningRoomData(::DiningRoomInfo* room, const RefDiningRoom* row,
                   const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    void CheckMax(const std::vector<int>& stepList, int areaLv) override;
    double GetUpgradeCost() const override { return DiscountedCost(); }
    float GetValue(int _lv) const override;
    void RefreshResearchDiscount() override;

    int DiningRoomID = 0;
    int FactoryID = 0;
    ::DiningRoomType DiningRoomType = ::DiningRoomType::AddProfit;
    ::DiningRoomInfo* DiningRoomInfo = nullptr;
    const RefDiningRoom* refDiningRoom = nullptr;
};
