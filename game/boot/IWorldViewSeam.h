#pragma once
// The camera and the shop view (CameraViewMgr, FactoryViewMgr) in the boot sequence and the
// frame. They live in game/world, which is not built yet; once it is, Launch calls them
// directly and this seam goes.
#include <memory>

class IWorldViewSeam {
  public:
    virtual ~IWorldViewSeam() = default;
    virtual void CameraViewInit() = 0;             // CameraViewMgr.Init
    virtual void FactoryViewInit() = 0;            // FactoryViewMgr.Init
    virtual void FactoryViewUpdate(float dt) = 0;  // FactoryViewMgr.Update
    virtual void CameraViewUpdate(float dt) = 0;   // CameraViewMgr.Update

    static std::unique_ptr<IWorldViewSeam> MakeNull();
};
