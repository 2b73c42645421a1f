#pragma once
// The camera's reaction to a tap on an area (the build, vault or upgrade window and the camera
// move), which the area views ask for; the camera implements it and is wired from game/boot.
#include <memory>

class BaseAreaInfo;
namespace eng {
class GameObject;
}

class IAreaTapSeam {
  public:
    virtual ~IAreaTapSeam() = default;
    // CameraViewMgr.ClickObj: centre is the area's centre object.
    virtual void ClickObj(eng::GameObject* centre, BaseAreaInfo* info, bool ignoreUI,
                          bool isMissionTip) = 0;

    static std::unique_ptr<IAreaTapSeam> MakeNull();
};
