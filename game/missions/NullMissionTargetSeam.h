/*
 * Declares the mission target seam used when there is no world view to show.
 */
#pragma once
#include "core/SeamSkipLog.h"
#include "missions/IMissionTargetSeam.h"

class NullMissionTargetSeam : public IMissionTargetSeam {
  public:
    void ShowArea(AreaType area, int index, bool click) override;

  private:
    SeamSkipLog m_log{"MissionTargetSeam"};
};
