#pragma once
// The lock/build marker over an area that is not open: the padlock, the build arrow for the
// next area to unlock, and the countdown while it is built or ranked up. Hidden once open.
#include <string>
#include <vector>

#include "refdata/AreaType.h"
#include "world/rooms/ViewRef.h"

class BaseAreaInfo;

class RoomMarker {
  public:
    static const std::vector<std::string>& ChildPaths();

    // lockUI: the area's "LockUI" object (may be null: the area then shows no marker).
    explicit RoomMarker(eng::GameObject* lockUI);
    void SetData(BaseAreaInfo* info, AreaType type);
    void Refresh();
    void RefreshWaitCutDown();
    void ClearData() { areaData = nullptr; }

    // "01:05:09" for the seconds left (the hour part of the span only).
    static std::string TimeText(double seconds);

    BaseAreaInfo* areaData = nullptr;
    AreaType areaType = AreaType::Reception;

  private:
    eng::ObjectHandle m_item, m_marker, m_lock, m_bg, m_build, m_fill, m_wait, m_time;
};
