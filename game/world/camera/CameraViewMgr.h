#pragma once
// The studio camera: a rig high above the floor with the main camera inside it. One finger (or
// the left mouse button) drags the rig across the shop within fixed limits; a pinch, the mouse
// wheel or a touchpad pinch slides the camera along its own axis in steps; an area that was
// tapped (AreaTapRouter delivers the tap to it, once) asks through IAreaTapSeam for its window
// and the glide there (ClickObj); other parts of the game ask it to follow a figure or to glide
// to a point. Every screen press is announced (ScreenClick).
#include <glm/glm.hpp>

#include <functional>
#include <optional>

#include "core/SendValue.h"
#include "core/Singleton.h"
#include "core/SubscriptionSet.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ObjectHandle.h"
#include "engine/tween/Tween.h"
#include "world/camera/CameraAction.h"

class BaseAreaInfo;
namespace eng {
class GameObject;
}

namespace SampleView {

class CameraViewMgr : public Singleton<CameraViewMgr> {
  public:
    static constexpr float CAMERA_MAX_ORTHSIZE = 15.0f;
    static constexpr float CAMERA_MIN_ORTHSIZE = 0.0f;
    static constexpr float CAMERA_CHANGE_TIME = 0.25f;
    static constexpr float LIMIT_POS_LEFT = -40.0f;
    static constexpr float LIMIT_POS_RIGHT = 32.0f;
    static constexpr float LIMIT_POS_UP = -42.0f;
    static constexpr float LIMIT_POS_DOWN = 15.0f;
    static constexpr float kZoomStep = 3.0f;
    static constexpr float kPanRotation = -55.0f;  // degrees about the vertical axis
    // A press that moves less than this (pixels) is still a tap: fingers and mice jitter.
    static constexpr float kTapSlop = 6.0f;
    // Touchpad pinch: spread change (share of the pad) per zoom step.
    static constexpr float kPadPinchPerStep = 0.04f;
    // The rig a scene without one gets: looking down at the reception and the dress rooms.
    static constexpr glm::vec3 kRigEuler{57.0f, 55.6f, 0.0f};
    static constexpr float kRigHeight = 30.0f;
    static constexpr glm::vec3 kDefaultLookPoint{4.0f, 0.0f, -14.0f};
    static constexpr float kFieldOfView = 40.0f;

    void Init();
    void Update(float dt);
    void Clear();

    // Follow target (none ends following) and zoom to addOrthSize; false when something is
    // followed already and isForce is not set.
    bool LookAtTarget(eng::GameObject* target, float addOrthSize, bool isForce);
    // The same for a fixed point (the tutorial's targets); no point keeps the view and zooms.
    bool LookAtPoint(std::optional<glm::vec3> point, float addOrthSize, bool isForce);
    // Glide so that pos shows off-centre (room for the window over it), zoom, then action.
    void LookToBuild(glm::vec3 pos, bool isScreenTop, int addOrthSize, std::function<void()> action,
                     CameraAction hasCheckUpgradeUIAction);
    // Glide so that pos is centred.
    void SetCameraLookPos(glm::vec3 pos, std::function<void()> action);
    // A tap on an area (go: its centre object).
    void ClickObj(eng::GameObject* go, BaseAreaInfo* info, bool ignoreUI, bool isMissionTip);
    void ShowCamera(bool show);
    bool IsPointerOverUpgradeUI() const;
    bool IsPointerOverSceneObject() const;
    // One zoom step: add = out (camera back along its axis), else in.
    void ChangeOrthSize(bool add);
    // One mouse wheel notch (or touchpad pinch step).
    void WheelStep(bool add);
    // Zoom animation to a local z.
    void ZoomTo(float localZ, std::function<void()> done = {});

    eng::Camera* camera() const { return m_camera.Get(); }
    eng::GameObject* rig() const { return CamTr.Get(); }
    // The camera's local z on the rig (0 = farthest, 15 = closest).
    float zoom() const;
    bool following() const { return targetTr.Get() != nullptr || m_followPoint.has_value(); }
    bool gliding() const { return tweener && tweener->IsActive(); }
    bool HasPendingDismiss() const { return static_cast<bool>(hasCheckUpgradeUIAction); }
    // The rig position that looks at a ground point.
    glm::vec3 RigFor(glm::vec3 groundPoint) const { return groundPoint + cameraDir; }
    // The ground point at the centre of the view.
    glm::vec3 LookPoint() const;

    // The drag offset before and after the pan rotation (without limits).
    static glm::vec3 DragVector(glm::vec2 delta, glm::vec2 screen, float cameraLocalZ);
    static glm::vec3 RotatePan(glm::vec3 v);
    static glm::vec3 ClampRig(glm::vec3 p);
    // The vertical field of view for a screen shape: the rig's 40 degrees on a wide screen; a
    // tall screen opens up so that it still sees 40 degrees across.
    static float FieldOfViewFor(float aspect);
    // Duration of a glide over a distance.
    static float GlideTime(float distance);

    eng::Handle<eng::Camera> m_camera;
    eng::ObjectHandle CamTr;
    glm::vec2 downPos{0.0f};
    glm::vec3 defaultPos{0.0f};
    glm::vec3 lastPos{0.0f};
    glm::vec3 targetPos{0.0f};
    glm::vec3 velocity{0.0f};
    float smoothTime = 0.12f;
    float moveMul = 10.0f;
    eng::ObjectHandle targetTr;
    glm::vec3 cameraDir{0.0f};
    eng::TweenPtr tweener;
    float curTime = 0.0f;
    bool CanCtrlCam = false;
    bool inDrag = false;
    eng::Touch lastTouch1, lastTouch2;
    CameraAction hasCheckUpgradeUIAction;
    int targetLayer = -1;

  private:
    friend class Singleton<CameraViewMgr>;
    CameraViewMgr() = default;

    void EnsureRig();
    void UpdateCamera(float dt);
    void Press(glm::vec2 pos);
    void Hold(glm::vec2 pos);
    void Pinch();
    void DesktopZoom();
    bool CanZoomNow() const;
    void StopFollowing();
    void MoveRig(float dt);
    void OnFactoryRefresh(const Payload& p);
    void OnCameraState(const Payload& p);
    void OnTutorialChange(const Payload& p);

    std::optional<glm::vec3> m_followPoint;
    eng::TweenPtr m_zoomTw;
    float m_zoomEnd = 0.0f;
    int m_pinchDir = 0;
    float m_wheelAcc = 0.0f;
    float m_padAcc = 0.0f;
    bool m_inited = false;
    bool m_ownRig = false;  // built here, so its lens follows the screen's shape
    SubscriptionSet m_msgs;
};

}  // namespace SampleView
