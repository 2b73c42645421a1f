#pragma once
// One upgrade line of the make-up room: profit, speed, equipment, dressing tables.
#include "economy/BaseDataInfo.h"
#include "refdata/MakeUpRoomType.h"
#include "refdata/RefMakeUpRoom.h"

class MakeUpRoomInfo;

class MakeUpRoomData final : public BaseDataInfo {
  public:
    MakeUpRoomData(::MakeUpRoomInfo* room, const RefMakeUpRoom* row,
                   const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    void CheckMax(const std::vector<int>& stepList, int areaLv) override;
    double GetUpgradeCost() const override { return DiscountedCost(); }
    float GetValue(int _lv) const override;
    void RefreshResearchDiscount() override;

    int MakeUpRoomID = 0;
    int FactoryID = 0;
    ::MakeUpRoomType MakeUpRoomType = ::MakeUpRoomType::AddProfit;
    ::MakeUpRoomInfo* MakeUpRoomInfo = nullptr;
    const RefMakeUpRoom* refMakeUpRoom = nullptr;
};
