#pragma once
// How a mission shows its target in the world: "click" taps the room (opening its upgrade
// window), "look" moves the camera to the room's centre.
#include <memory>

#include "refdata/AreaType.h"

class IMissionTargetSeam {
  public:
    virtual ~IMissionTargetSeam() = default;
    // index: the floor's index for photo floors, else 0.
    virtual void ShowArea(AreaType area, int index, bool click) = 0;

    static std::unique_ptr<IMissionTargetSeam> MakeNull();
};
