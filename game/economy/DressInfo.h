#pragma once
// A dress area: wedding dresses (index 0) or business suits (index 1). It exists from rank 1
// and never counts down to unlock; rank-ups run as on a floor.
#include <string>

#include "economy/DressData.h"
#include "economy/LinedAreaInfo.h"
#include "refdata/DressType.h"

class DressInfo final : public LinedAreaInfo<DressType, DressData> {
  public:
    static constexpr float BASE_GAIN = 150.0f;
    inline static const std::string DRESS_LV = "Dress_Lv";
    inline static const std::string DRESS_UNLOCK_TIME = "Dress_UNLOCK_TIME";

    DressInfo(AreaShop* shop, bool isFemale, int index, const ::RefRoom* refRoom);

    [[nodiscard]] bool TryUnlock() override;

  protected:
    MissionType RankMission() const override;
};
