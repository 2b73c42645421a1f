#pragma once
// The marker over an area that is not open yet: a padlock, the build arrow on the next area
// that can be built, the countdown while it is being built or ranked up. Lives with its area
// view, on the area's "LockUI" object; hidden once the area is open. During the first-run
// tutorial only the photo floor the tutorial asks for shows its marker.
#include <span>
#include <string>

#include "core/SendValue.h"
#include "core/SubscriptionSet.h"
#include "engine/scene/BoundChild.h"
#include "engine/scene/ObjectHandle.h"
#include "refdata/AreaType.h"

class BaseAreaInfo;
namespace eng {
class GameObject;
}

class BuildUI {
  public:
    static constexpr eng::BoundChild kChildren[] = {
        {"BuildUI", ""},
        {"BuildUI/Canvas/lock", "WorldMarker"},
        {"BuildUI/Canvas/bg", "WorldMarker"},
        {"BuildUI/Canvas/bg/btnBuild/build", "WorldMarker"},
        {"BuildUI/Canvas/bg/btnBuild/waitFill", "WorldBar"},
        {"BuildUI/Canvas/bg/btnBuild/waitFill/waiting", "WorldLabel"},
        {"BuildUI/Canvas/bg/btnBuild/waitFill/timeTxt", "WorldLabel"},
    };
    static constexpr float kLockBob = 0.15f;

    // lockUI: the area's "LockUI" object (null: the area shows no marker).
    explicit BuildUI(eng::GameObject* lockUI);
    BuildUI(const BuildUI&) = delete;
    BuildUI& operator=(const BuildUI&) = delete;

    void SetData(BaseAreaInfo* info, AreaType type);
    void ClearData() { areaData = nullptr; }
    void Refresh();
    void RefreshWaitCutDown();

    // What the marker shows now.
    enum class Look { Hidden, Locked, NextToBuild, Building, Upgrading };
    Look look() const;
    std::string timeText() const;
    // Whether the tutorial lets this area show its marker.
    bool TutorialAllows() const;

    BaseAreaInfo* areaData = nullptr;
    AreaType areaType = AreaType::Reception;

  private:
    void OnTutorial(const Payload&) { Refresh(); }

    eng::ObjectHandle ItemGO, Trans, lockUI, imgBg, buildTr, imgFill, txtWait, txtTime;
    SubscriptionSet m_msgs;
};
