#pragma once
// How a mission shows its target in the world: "click" taps the room (opening its upgrade
// window), "look" moves the camera to the room's centre. The world view plugs in here.
#include <functional>

#include "core/Singleton.h"
#include "refdata/AreaType.h"

class MissionSeams : public Singleton<MissionSeams> {
  public:
    // index: the floor's index for photo floors, else 0.
    std::function<void(AreaType area, int index, bool click)> showArea;

    void Show(AreaType area, int index, bool click) const {
        if (showArea) showArea(area, index, click);
    }
};
