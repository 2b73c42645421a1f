#pragma once
// No world camera yet: the boot and the frame run without it.
#include "boot/IWorldViewSeam.h"
#include "core/SeamSkipLog.h"

class NullWorldViewSeam : public IWorldViewSeam {
  public:
    void CameraViewInit() override;
    void CameraViewUpdate(float dt) override;

  private:
    SeamSkipLog m_log{"WorldViewSeam"};
};
