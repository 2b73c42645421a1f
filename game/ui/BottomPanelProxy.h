#pragma once
// The bottom button bar of the main window: spin, shop, map, double income, missions,
// research, with the mission badge and the double-income timer.
#include <glm/glm.hpp>

#include <vector>

#include "core/SendValue.h"
#include "core/SubscriptionSet.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

class BottomPanelProxy {
  public:
    // root: "Root/Bottom".
    explicit BottomPanelProxy(eng::GameObject* root);
    BottomPanelProxy(const BottomPanelProxy&) = delete;
    BottomPanelProxy& operator=(const BottomPanelProxy&) = delete;

    eng::GameObject* btnSpin = nullptr;
    eng::GameObject* btnStore = nullptr;
    eng::GameObject* btnMap = nullptr;
    eng::GameObject* btnAds = nullptr;
    eng::GameObject* adsTime = nullptr;
    eng::ui::Text* txtTime = nullptr;
    eng::GameObject* btnMission = nullptr;
    eng::GameObject* missionTip = nullptr;
    eng::ui::Text* missionTipText = nullptr;
    eng::GameObject* btnStudy = nullptr;
    std::vector<eng::GameObject*> barParts;  // the bar's panel: shadow, outline, face

    void OnOpen();
    void OnClose();
    void ShowBtn(bool isShow);
    void RefreshMissionTip();
    void RefreshDoubleTime(float progress);
    // The mission button in the bar's parent space (the tutorial points at it).
    glm::vec3 GetMissionBtnPos() const;

    void OnMissionTip(const Payload&);
    void OnRefreshDoubleRVTime(const Payload& p);

  private:
    eng::GameObject* m_root = nullptr;
    SubscriptionSet m_msgs;
};
