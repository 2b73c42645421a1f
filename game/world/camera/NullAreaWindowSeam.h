#pragma once
// No window manager: no window counts as open, and each window a tap would open is logged.
#include "core/SeamSkipLog.h"
#include "world/camera/IAreaWindowSeam.h"

class NullAreaWindowSeam : public IAreaWindowSeam {
  public:
    int OpenWindowCount() override { return 0; }
    void OpenBuildWindow(BaseAreaInfo* info, AreaType type) override;
    void OpenVaultWindow(BaseAreaInfo* info) override;
    void OpenRoomUpgradeWindow(BaseAreaInfo* info, AreaType type) override;
    void OpenTipJarWindow(FactoryInfo* shop) override;

  private:
    SeamSkipLog m_log{"AreaWindowSeam"};
};
