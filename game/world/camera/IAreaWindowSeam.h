#pragma once
// The windows a tap in the studio opens (build, vault, room upgrade, tip jar) and the count of
// open windows that limits taps and the camera. The window manager lives above the world and
// is wired in from game/boot; until then the null object logs which window would open.
#include <memory>

#include "refdata/AreaType.h"

class BaseAreaInfo;
class FactoryInfo;

class IAreaWindowSeam {
  public:
    virtual ~IAreaWindowSeam() = default;
    // Windows open now, the main window and the top bar included.
    virtual int OpenWindowCount() = 0;
    // BuildWindow.SetData(info, type).
    virtual void OpenBuildWindow(BaseAreaInfo* info, AreaType type) = 0;
    // VaultUpgradeWindow.SetData(info).
    virtual void OpenVaultWindow(BaseAreaInfo* info) = 0;
    // RoomUpgradeWindow.SetData(info, type).
    virtual void OpenRoomUpgradeWindow(BaseAreaInfo* info, AreaType type) = 0;
    // TipJarWindow.OpenWindow(shop).
    virtual void OpenTipJarWindow(FactoryInfo* shop) = 0;

    static std::unique_ptr<IAreaWindowSeam> MakeNull();
};
