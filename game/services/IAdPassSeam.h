#pragma once
// The ad-free passes and the daily caps of the rewarded placements, as the ad manager reads them
// and the purchases grant them (NoAdsMgr, above the services, answers).
#include <memory>

#include "services/AdType.h"

class IAdPassSeam {
  public:
    virtual ~IAdPassSeam() = default;
    // A pass runs: no advertisement is shown, rewards are paid at once.
    virtual bool IsRemoveAllAD() = 0;
    virtual bool IsMaxRewardPlusCount(AdType adType) = 0;
    virtual void AddRewardPlusCount(AdType adType, int addCount) = 0;
    virtual void RemoveADLimit(int removeDay) = 0;
    virtual void RemoveADPlus() = 0;

    static std::unique_ptr<IAdPassSeam> MakeNull();
};
