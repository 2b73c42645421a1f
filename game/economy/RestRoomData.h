#pragma once
// One upgrade line of the staff lounge: staff resting there, speed, equipment.
#include "economy/BaseDataInfo.h"
#include "refdata/RefRestRoom.h"
#include "refdata/RestRoomType.h"

class RestRoomInfo;

class RestRoomData final : public BaseDataInfo {
  public:
    RestRoomData(::RestRoomInfo* room, const RefRestRoom* row, const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    void CheckMax(const std::vector<int>& stepList, int areaLv) override;
    double GetUpgradeCost() const override { return DiscountedCost(); }
    float GetValue(int _lv) const override;
    void RefreshResearchDiscount() override;

    int RestRoomID = 0;
    int FactoryID = 0;
    ::RestRoomType RestRoomType = ::RestRoomType::Hire;
    ::RestRoomInfo* RestRoomInfo = nullptr;
    const RefRestRoom* refRestRoom = nullptr;
};
