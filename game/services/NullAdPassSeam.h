#pragma once
// No passes: every advertisement is shown and no placement is capped; a bought pass is logged
// as not granted.
#include "core/SeamSkipLog.h"
#include "services/IAdPassSeam.h"

class NullAdPassSeam : public IAdPassSeam {
  public:
    bool IsRemoveAllAD() override;
    bool IsMaxRewardPlusCount(AdType adType) override;
    void AddRewardPlusCount(AdType adType, int addCount) override;
    void RemoveADLimit(int removeDay) override;
    void RemoveADPlus() override;

  private:
    SeamSkipLog m_log{"AdPassSeam"};
};
