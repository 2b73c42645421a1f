#pragma once
// Until the camera is wired: a tap on an area is logged and opens nothing.
#include "core/SeamSkipLog.h"
#include "world/rooms/IAreaTapSeam.h"

class NullAreaTapSeam : public IAreaTapSeam {
  public:
    void ClickObj(eng::GameObject* centre, BaseAreaInfo* info, bool ignoreUI,
                  bool isMissionTip) override;

  private:
    SeamSkipLog m_log{"IAreaTapSeam"};
};
