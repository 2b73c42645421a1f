#pragma once
// No world views yet: the boot and the frame run without them.
#include "boot/IWorldViewSeam.h"
#include "core/SeamSkipLog.h"

class NullWorldViewSeam : public IWorldViewSeam {
  public:
    void CameraViewInit() override;
    void FactoryViewInit() override;
    void FactoryViewUpdate(float dt) override;
    void CameraViewUpdate(float dt) override;

  private:
    SeamSkipLog m_log{"WorldViewSeam"};
};
