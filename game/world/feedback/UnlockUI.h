#pragma once
// The button over the next dress stand on sale in a dress room: its price, "Free" when it costs
// nothing, greyed until the player can pay; at the last dress it becomes the room button that
// opens the room's upgrade window. During the first-run tutorial each dress room's button shows
// only in its own step.
#include <glm/vec3.hpp>

#include <span>
#include <string>

#include "core/SendValue.h"
#include "core/SubscriptionSet.h"
#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ObjectHandle.h"
#include "refdata/AreaType.h"
#include "world/rooms/BaseRoomView.h"

class BaseAreaInfo;
class DressData;
class DressInfo;

class UnlockUI : public eng::Component {
  public:
    static constexpr float kBob = 0.1f;  // the button bobs while it can be bought
    static constexpr eng::BoundChild kChildren[] = {
        {"Canvas", ""},
        {"Canvas/bg", "WorldMarker"},
        {"Canvas/bg/btnUnlock", "BoxCollider"},
        {"Canvas/bg/btnUnlock/unactive", "WorldMarker"},
        {"Canvas/bg/btnUnlock/Text", "WorldLabel"},
        {"Canvas/bg/txt", "WorldLabel"},
        {"Canvas/bg/btnRoom", "BoxCollider"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void Init(BaseRoomView* roomView, AreaType type);
    // Places the button at the next stand and shows it (when the tutorial allows).
    void Show(BaseAreaInfo* info, glm::vec3 pos);
    void Hide();
    void Refresh();
    void TutorialCheck();

    // The presses (also what the in-world buttons call).
    void OnUnlock();
    void OnRoom();

    bool visible() const;
    bool wanted() const { return m_shown; }
    bool tutorialAllows() const { return m_allowed; }
    bool roomButtonShown() const;
    bool greyed() const;
    bool animating() const { return m_animOn; }
    std::string priceText() const;
    std::string descText() const;

    AreaType type = AreaType::Wedding;
    double cost = 0.0;
    bool isMax = false;
    bool canUpgrade = false;
    DressInfo* info = nullptr;
    DressData* data = nullptr;

  private:
    void OnRefresh(const Payload&) { Refresh(); }
    void OnTutorial(const Payload&) { TutorialCheck(); }
    void ApplyVisible();
    void SetAnim(bool on);

    eng::Handle<BaseRoomView> roomView;
    eng::ObjectHandle canvas, btnUnlock, imgLock, txtCash, desc, btnRoom;
    SubscriptionSet m_msgs;
    bool m_inited = false;
    bool m_shown = false;
    bool m_allowed = true;
    bool m_animOn = false;
};
