#pragma once
// The world camera (CameraViewMgr) in the boot sequence and the frame. It lives in
// game/world/camera, which is not built yet; once it is, Launch calls it directly and this
// seam goes.
#include <memory>

class IWorldViewSeam {
  public:
    virtual ~IWorldViewSeam() = default;
    virtual void CameraViewInit() = 0;            // CameraViewMgr.Init
    virtual void CameraViewUpdate(float dt) = 0;  // CameraViewMgr.Update

    static std::unique_ptr<IWorldViewSeam> MakeNull();
};
