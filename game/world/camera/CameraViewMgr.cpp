#include "world/camera/CameraViewMgr.h"

#include <algorithm>
#include <cmath>

#include "core/Seam.h"
#include "core/Send.h"
#include "economy/BaseAreaInfo.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "missions/IGuideWindowSeam.h"
#include "missions/TutorialMgr.h"
#include "refdata/EnumTraits.h"
#include "world/camera/IAreaWindowSeam.h"

namespace SampleView {
namespace {

eng::InputSystem& Input() {
    return eng::Engine::Get().System<eng::InputSystem>();
}

// Critically damped approach of current to target (no overshoot), velocity as state.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float dt) {
    // A frame without time would change nothing, and the floor on smoothTime below keeps omega
    // from dividing by zero.
    if (dt <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    glm::vec3 out = target + (change + temp) * e;
    // A positive dot product means the step went past the target; it then lands exactly on it and
    // stops, instead of swinging back.
    if (glm::dot(target - current, out - target) > 0.0f) {
        out = target;
        velocity = glm::vec3(0.0f);
    }
    return out;
}

}  // namespace

// Turns a drag in pixels into a move on the ground, negated so the ground follows the finger. At
// local z 0 the factor is 250 / 10 = 25, so a drag across the full width moves 25 units and one
// across the full height 50; at z 15 the factor is 10. The local z has to stay above -10.
glm::vec3 CameraViewMgr::DragVector(glm::vec2 delta, glm::vec2 screen, float cameraLocalZ) {
    // The zoomed-in camera pans less per pixel.
    const float m = 10.0f * 25.0f / (cameraLocalZ + 10.0f);
    // A screen size not yet known counts as 1, which avoids a division by zero.
    const float w = screen.x > 0 ? screen.x : 1.0f;
    const float h = screen.y > 0 ? screen.y : 1.0f;
    return {-delta.x / w * m, 0.0f, -2.0f * delta.y / h * m};
}

// Turns the screen-aligned pan about the vertical axis by kPanRotation degrees, so that it matches
// the rig's heading; y passes through unchanged.
glm::vec3 CameraViewMgr::RotatePan(glm::vec3 v) {
    const float a = glm::radians(kPanRotation);
    return {v.x * std::cos(a) - v.z * std::sin(a), v.y, v.x * std::sin(a) + v.z * std::cos(a)};
}

// LIMIT_POS_UP is the lower bound on z and LIMIT_POS_DOWN the upper; std::clamp needs them in that
// order.
glm::vec3 CameraViewMgr::ClampRig(glm::vec3 p) {
    p.x = std::clamp(p.x, LIMIT_POS_LEFT, LIMIT_POS_RIGHT);
    p.z = std::clamp(p.z, LIMIT_POS_UP, LIMIT_POS_DOWN);
    return p;
}

// The field of view is vertical, so a portrait screen would see less to the sides. Dividing the
// tangent by the aspect keeps the horizontal angle at kFieldOfView, up to a vertical 70 degrees.
// If kFieldOfView were 40, an aspect of 0.75 would give about 52, while 0.5 would give 72 and be
// cut to 70.
float CameraViewMgr::FieldOfViewFor(float aspect) {
    if (aspect >= 1.0f || aspect <= 0.0f) return kFieldOfView;
    const float half = glm::radians(kFieldOfView * 0.5f);
    return std::min(70.0f, glm::degrees(2.0f * std::atan(std::tan(half) / aspect)));
}

// One second per 100 units, held between half a second and one: 30 units take 0.5 s, 70 take 0.7 s
// and 150 take 1 s.
float CameraViewMgr::GlideTime(float distance) {
    return std::clamp(distance / 100.0f, 0.5f, 1.0f);
}

// Leaves m_camera and CamTr set whatever the scene holds. A camera that already has a parent uses
// that parent as its rig and keeps its own lens settings.
void CameraViewMgr::EnsureRig() {
    auto& scene = eng::Engine::Get().GetScene();
    eng::Camera* cam = eng::Camera::main();
    eng::GameObject* camObj = cam ? cam->gameObject() : nullptr;
    if (!camObj) {
        camObj = scene.CreateObject("Main Camera");
        cam = camObj->AddComponent<eng::Camera>();
    }
    if (!camObj->parent()) {
        // A bare camera (or none): hang it on a rig of our own, looking at the studio.
        eng::GameObject* rigObj = scene.CreateObject("CameraRig");
        rigObj->SetPersistent(true);
        rigObj->SetEulerAngles(kRigEuler);
        const glm::vec3 f = rigObj->forward();
        // f.y is negative for a rig looking down, so this steps back along the view from the look
        // point. With f = (0, -0.5, 0.87) and a height of 20 the factor is -40, which puts the rig
        // 20 up and about 35 behind.
        rigObj->SetPosition(kDefaultLookPoint + f * (kRigHeight / f.y));
        camObj->SetParent(rigObj, false);
        camObj->SetLocalPosition(glm::vec3(0.0f));
        camObj->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        cam->SetFieldOfView(kFieldOfView);
        cam->SetClipPlanes(0.3f, 300.0f);
        cam->SetBackgroundColor({0.96f, 0.90f, 0.84f, 1.0f});
        // Only a rig made here has its field of view adapted to the screen in UpdateCamera.
        m_ownRig = true;
    }
    m_camera = eng::Handle<eng::Camera>(cam);
    CamTr = camObj->parent()->handle();
}

void CameraViewMgr::Init() {
    EnsureRig();
    eng::GameObject* rigObj = CamTr.Get();
    defaultPos = targetPos = lastPos = rigObj->position();
    velocity = glm::vec3(0.0f);
    targetLayer = eng::Engine::Get().GetScene().LayerFromName("WorldUI");
    const glm::vec3 f = rigObj->forward();
    if (f.y < -1e-4f) {
        cameraDir = f * (rigObj->position().y / f.y);
    } else {
        eng::Log::Warning("camera rig does not look down; taps and glides aim at the rig itself");
        cameraDir = glm::vec3(0.0f, rigObj->position().y, 0.0f);
    }
    m_msgs.Clear();
    m_msgs.Add<&CameraViewMgr::OnFactoryRefresh>(SendType::FactoryRefresh, this);
    m_msgs.Add<&CameraViewMgr::OnCameraState>(SendType::ChengeMainCameraState, this);
    m_msgs.Add<&CameraViewMgr::OnTutorialChange>(SendType::TutorialChange, this);
    m_inited = true;
    eng::Log::Info("camera rig at ({:.1f}, {:.1f}, {:.1f}), looking at ({:.1f}, 0, {:.1f})",
                   defaultPos.x, defaultPos.y, defaultPos.z, LookPoint().x, LookPoint().z);
}

void CameraViewMgr::Clear() {
    m_msgs.Clear();
}

float CameraViewMgr::zoom() const {
    eng::Camera* cam = m_camera.Get();
    return cam ? cam->gameObject()->localPosition().z : 0.0f;
}

// The reverse of adding cameraDir: the ground point the rig looks at now, or the one it was
// heading for if the rig is gone.
glm::vec3 CameraViewMgr::LookPoint() const {
    eng::GameObject* r = CamTr.Get();
    const glm::vec3 p = r ? r->position() : targetPos;
    return {p.x - cameraDir.x, 0.0f, p.z - cameraDir.z};
}

void CameraViewMgr::Update(float dt) {
    if (!m_inited) return;
    if (!CamTr.Get() || !m_camera.Get()) return;  // the rig was destroyed
    UpdateCamera(dt);
}

// A followed object comes first, then a followed point, and only without either is the player's
// input read. MoveRig comes last so that a target set in this frame already counts in it.
void CameraViewMgr::UpdateCamera(float dt) {
    auto& input = Input();
    if (m_ownRig) {
        const glm::vec2 screen = input.ScreenSize();
        if (screen.y > 0) m_camera.Get()->SetFieldOfView(FieldOfViewFor(screen.x / screen.y));
    }
    if (eng::GameObject* t = targetTr.Get()) {
        targetPos = t->position() + cameraDir;
    } else if (m_followPoint) {
        targetPos = *m_followPoint + cameraDir;
    } else {
        if (targetTr) targetTr.Reset();  // the followed figure is gone
        const glm::vec2 pos = input.mousePosition();
        if (input.GetMouseButtonDown(0)) Press(pos);
        if (input.GetMouseButton(0) && CanCtrlCam) Hold(pos);
        if (input.GetMouseButtonUp(0) && CanCtrlCam) {
            curTime = 0.0f;
            if (inDrag)
                eng::Log::Info("camera pan ends at ({:.1f}, {:.1f})", targetPos.x, targetPos.z);
            inDrag = false;
        }
        Pinch();
        DesktopZoom();
    }
    MoveRig(dt);
    curTime += dt;
}

// Decides once per press whether the player may move the camera; Hold, Pinch and the release rely
// on that answer until the next press. ScreenClick goes out even when the camera is blocked.
void CameraViewMgr::Press(glm::vec2 pos) {
    Send::SendMsg(SendType::ScreenClick);
    eng::Camera* cam = m_camera.Get();
    CanCtrlCam = cam && cam->enabled() && Seam<IAreaWindowSeam>::Get().OpenWindowCount() < 3;
    if (!CanCtrlCam) return;
    downPos = pos;
    // Hold adds the whole drag to this position, so it has to stay fixed while the button is down.
    lastPos = targetPos;
    inDrag = false;
    if (hasCheckUpgradeUIAction && !IsPointerOverUpgradeUI() && !IsPointerOverSceneObject()) {
        // Emptied before the call, so a callback that gets back here cannot fire a second time,
        // and one that sets a new action does not lose it.
        CameraAction pending = std::move(hasCheckUpgradeUIAction);
        hasCheckUpgradeUIAction = {};
        pending();
    }
    curTime = 0.0f;
}

// Works from the total distance since the press instead of frame steps, so rounding does not build
// up and dragging back to the start restores the old view.
void CameraViewMgr::Hold(glm::vec2 pos) {
    curTime = 0.0f;
    if (gliding()) return;
    auto& input = Input();
    // Two fingers belong to Pinch.
    if (input.touchCount() > 1) return;
    const glm::vec2 d = pos - downPos;
    const float d2 = glm::dot(d, d);
    if (d2 < 1e-10f) return;
    // Both sides are squared to save a square root. Passing the slop marks a drag, which makes
    // ClickObj refuse the tap; the pan itself already follows smaller moves.
    if (!inDrag && d2 >= kTapSlop * kTapSlop) {
        inDrag = true;
        eng::Log::Info("camera pan starts at ({:.1f}, {:.1f})", lastPos.x, lastPos.z);
    }
    if (d2 < 0.01f) return;  // under 0.1 pixel
    const glm::vec3 v = RotatePan(DragVector(d, input.ScreenSize(), zoom()));
    // Clamping the target, not the rig, lets the easing come to rest at the limit.
    targetPos = ClampRig(lastPos + v);
}

// The wheel has no press to decide for it, so the conditions of Press are checked afresh here.
bool CameraViewMgr::CanZoomNow() const {
    eng::Camera* cam = m_camera.Get();
    return cam && cam->enabled() && Seam<IAreaWindowSeam>::Get().OpenWindowCount() < 3;
}

void CameraViewMgr::Pinch() {
    auto& input = Input();
    if (input.touchCount() < 2) return;
    const eng::Touch& t0 = input.GetTouch(0);
    const eng::Touch& t1 = input.GetTouch(1);
    auto changed = [](const eng::Touch& t) {
        return t.phase == eng::TouchPhase::Began || t.phase == eng::TouchPhase::Ended ||
               t.phase == eng::TouchPhase::Canceled;
    };
    // A finger that lands or lifts starts a new measurement; comparing across such a change would
    // read the jump in distance as a pinch.
    if (changed(t0) || changed(t1)) {
        m_pinchDir = 0;
        lastTouch1 = t0;
        lastTouch2 = t1;
        return;
    }
    // A pinch that starts on an open window or with the camera off leaves the studio alone.
    if (!CanCtrlCam) return;
    // The spread is compared with the one stored at the last finger change, not with the previous
    // frame: 200 pixels then and 150 now zooms out for as long as both fingers stay down.
    const float start = glm::distance(lastTouch1.position, lastTouch2.position);
    const float now = glm::distance(t0.position, t1.position);
    const bool out = start > now;
    if (m_pinchDir != (out ? -1 : 1)) {
        m_pinchDir = out ? -1 : 1;
        eng::Log::Info("camera pinch zooms {}", out ? "out" : "in");
    }
    ChangeOrthSize(out);
}

void CameraViewMgr::DesktopZoom() {
    auto& input = Input();
    const float wheel = input.mouseScrollDelta().y;
    const float pad = input.pinchDelta();
    if (wheel == 0.0f && pad == 0.0f) return;
    // Over an open window or a screen element the wheel belongs to the interface.
    auto* ui = eng::Engine::Get().FindSystem<eng::ui::UiSystem>();
    const bool overUi = ui && !ui->RaycastAll(input.mousePosition()).empty();
    if (!CanZoomNow() || overUi) {
        // Dropping the part steps keeps scrolling done over a window from adding to a zoom later
        // on.
        m_wheelAcc = m_padAcc = 0.0f;
        return;
    }
    m_wheelAcc += wheel;
    m_padAcc += pad;
    // Takes whole steps out of the sum and leaves the rest for later frames: three wheel deltas of
    // 0.4 make 1.2, which is one step with 0.2 kept. per must be positive or the loops would not
    // end.
    auto steps = [](float& acc, float per) {
        int n = 0;
        while (acc >= per) {
            acc -= per;
            ++n;
        }
        while (acc <= -per) {
            acc += per;
            --n;
        }
        return n;
    };
    const int n = steps(m_wheelAcc, 1.0f) + steps(m_padAcc, kPadPinchPerStep);
    for (int i = 0; i < std::abs(n); ++i)
        WheelStep(n < 0);  // wheel away from the player / fingers apart: closer
}

// Starts from the current zoom, not from the running tween's end, so calls on successive frames of
// a pinch do not pile up.
void CameraViewMgr::ChangeOrthSize(bool add) {
    ZoomTo(std::clamp(zoom() + (add ? -kZoomStep : kZoomStep), CAMERA_MIN_ORTHSIZE,
                      CAMERA_MAX_ORTHSIZE));
}

void CameraViewMgr::WheelStep(bool add) {
    // Notches in quick succession add up: each goes on from where the last one is heading.
    const float base = m_zoomTw && m_zoomTw->IsActive() ? m_zoomEnd : zoom();
    const float end =
        std::clamp(base + (add ? -kZoomStep : kZoomStep), CAMERA_MIN_ORTHSIZE, CAMERA_MAX_ORTHSIZE);
    eng::Log::Info("camera zoom step {} to {:.0f}", add ? "out" : "in", end);
    ZoomTo(end);
}

// Replaces a running zoom. The value is taken as given, so callers clamp it first. Without a
// camera, done is not called.
void CameraViewMgr::ZoomTo(float localZ, std::function<void()> done) {
    eng::Camera* cam = m_camera.Get();
    if (!cam) return;
    eng::GameObject* obj = cam->gameObject();
    if (m_zoomTw) m_zoomTw->Kill();
    m_zoomEnd = localZ;
    // The tween outlives this call, so it holds a handle, which reads null once the camera object
    // is destroyed, and not the raw pointer.
    eng::ObjectHandle h = obj->handle();
    m_zoomTw = eng::tw::To([h]() -> float { return h ? h->localPosition().z : 0.0f; },
                           [h](const float& z) {
                               if (h) h->SetLocalPosition({0.0f, 0.0f, z});
                           },
                           localZ, CAMERA_CHANGE_TIME);
    m_zoomTw->SetTarget(obj, obj->AliveToken());
    if (done) m_zoomTw->OnComplete(std::move(done));
}

void CameraViewMgr::MoveRig(float dt) {
    eng::GameObject* r = CamTr.Get();
    if (!r) return;
    if (gliding()) {
        // Clearing the speed lets the easing start from rest once the glide is over.
        velocity = glm::vec3(0.0f);  // the glide drives the rig
        return;
    }
    r->SetPosition(SmoothDamp(r->position(), targetPos, velocity, smoothTime, dt));
}

// targetPos is left alone, so the rig stays where following brought it.
void CameraViewMgr::StopFollowing() {
    targetTr.Reset();
    m_followPoint.reset();
}

// Refused while something is already followed, unless forced. A null target ends the following and
// only zooms, and still returns true.
bool CameraViewMgr::LookAtTarget(eng::GameObject* target, float addOrthSize, bool isForce) {
    if (following() && !isForce) return false;
    inDrag = false;
    StopFollowing();
    if (target) targetTr = target->handle();
    ZoomTo(std::clamp(addOrthSize, CAMERA_MIN_ORTHSIZE, CAMERA_MAX_ORTHSIZE));
    return true;
}

bool CameraViewMgr::LookAtPoint(std::optional<glm::vec3> point, float addOrthSize, bool isForce) {
    if (following() && !isForce) return false;
    inDrag = false;
    StopFollowing();
    if (point) {
        // MoveRig leaves the rig to a running glide, so the glide has to end before the point can
        // be followed.
        if (tweener) tweener->Kill();
        tweener.reset();
        // The height is dropped because cameraDir is measured from the ground.
        m_followPoint = glm::vec3(point->x, 0.0f, point->z);
    }
    ZoomTo(std::clamp(addOrthSize, CAMERA_MIN_ORTHSIZE, CAMERA_MAX_ORTHSIZE));
    return true;
}

// Glides until pos is in the middle of the view, then runs action; without a rig or camera it
// returns and action is not run. The pan limits are not applied here.
void CameraViewMgr::SetCameraLookPos(glm::vec3 pos, std::function<void()> action) {
    eng::GameObject* r = CamTr.Get();
    eng::Camera* cam = m_camera.Get();
    if (!r || !cam) return;
    // A glide is the player's or the game's explicit wish: it ends following.
    StopFollowing();
    // Set to the glide's end at once, so the easing that takes over afterwards has no distance
    // left to cover.
    targetPos = pos + cameraDir;
    const float duration = GlideTime(glm::distance(cam->gameObject()->position(), targetPos));
    if (tweener) tweener->Kill();
    velocity = glm::vec3(0.0f);
    tweener = eng::tw::DOMove(r, targetPos, duration);
    tweener->OnComplete([this, action = std::move(action)] {
        // Cleared before action runs, so a glide started by action is not wiped out.
        tweener.reset();
        if (action) action();
    });
    eng::Log::Info("camera glides to ({:.1f}, {:.1f}) in {:.2f} s", pos.x, pos.z, duration);
}

// Looks beside the building, not straight at it: with isScreenTop a building at x 10, z 5 gives a
// look point of x 6, z 1. The action hangs on the zoom's end, not the glide's.
void CameraViewMgr::LookToBuild(glm::vec3 pos, bool isScreenTop, int addOrthSize,
                                std::function<void()> action, CameraAction dismiss) {
    const float dx = isScreenTop ? -4.0f : 4.76f;
    const float dz = isScreenTop ? -4.0f : 2.4f;
    SetCameraLookPos({pos.x + dx, 0.0f, pos.z + dz}, nullptr);
    ZoomTo(std::clamp(static_cast<float>(addOrthSize), CAMERA_MIN_ORTHSIZE, CAMERA_MAX_ORTHSIZE),
           std::move(action));
    // The panel waiting for its dismissal is closed unless the new action has the same owner. An
    // empty dismiss never matches, so it closes the panel and leaves nothing pending.
    if (hasCheckUpgradeUIAction && !hasCheckUpgradeUIAction.SameAs(dismiss)) {
        CameraAction pending = std::move(hasCheckUpgradeUIAction);
        hasCheckUpgradeUIAction = {};
        pending();
    }
    // Stored after the old callback has run, so whatever that callback may have set is replaced.
    hasCheckUpgradeUIAction = std::move(dismiss);
}

// Opens the window for a tapped area: build while it is locked, else the vault's or the room's
// upgrade, then moves the camera there. During the base tutorial only two steps let a tap through,
// each for a single kind of area.
void CameraViewMgr::ClickObj(eng::GameObject* go, BaseAreaInfo* info, bool ignoreUI,
                             bool /*isMissionTip*/) {
    if (!go || !info) {
        eng::Log::Warning("ClickObj without an area or its model: ignored");
        return;
    }
    auto& windows = Seam<IAreaWindowSeam>::Get();
    int limit = 3;
    auto& tutorial = TutorialMgr::Instance();
    const bool inTutorial = tutorial.InBaseTutorial();
    const BaseTutorialState step = tutorial.baseTutorialState;
    if (inTutorial) {
        if (step == BaseTutorialState::UnlockFloor) {
            if (info->AreaType != AreaType::PhotoStudio) return;
            Seam<IGuideWindowSeam>::Get().FocusTarget(false, glm::vec3(0.0f), 100.0f, false,
                                                      glm::vec3(0.0f), 0.0f);
            // These tutorial steps accept a tap with three windows open, where normal play refuses
            // it.
            limit = 4;
        } else if (step == BaseTutorialState::FastToTask) {
            if (info->AreaType != AreaType::Reception) return;
            limit = 4;
        } else {
            return;
        }
    }
    if (windows.OpenWindowCount() >= limit) return;
    if (!ignoreUI && !(inTutorial && step == BaseTutorialState::UnlockFloor)) {
        auto& input = Input();
        auto* ui = eng::Engine::Get().FindSystem<eng::ui::UiSystem>();
        // Covers touches only; a tap that ended a drag is refused just below.
        if (input.touchCount() > 0 && ui && ui->IsPointerOverUI(input.GetTouch(0).fingerId)) return;
        if (inDrag) return;
    }
    StopFollowing();
    const char* window = "RoomUpgradeWindow";
    if (!info->IsUnlock()) {
        window = "BuildWindow";
    } else if (info->AreaType == AreaType::Vault) {
        window = "VaultUpgradeWindow";
    }
    eng::Log::Info("tap on {} ({} index {}): {}", go->Path(), EnumName(info->AreaType), info->Index,
                   window);
    if (!info->IsUnlock())
        windows.OpenBuildWindow(info, info->AreaType);
    else if (info->AreaType == AreaType::Vault)
        windows.OpenVaultWindow(info);
    else
        windows.OpenRoomUpgradeWindow(info, info->AreaType);
    LookToBuild(go->position(), true, 0, nullptr, {});
}

// Switching the camera off also stops panning and zooming, since Press and CanZoomNow both ask
// whether it is enabled.
void CameraViewMgr::ShowCamera(bool show) {
    eng::Camera* cam = m_camera.Get();
    if (!cam) {
        eng::Log::Error("m_camera is not find");
        return;
    }
    if (cam->enabled() != show) cam->SetEnabled(show);
}

bool CameraViewMgr::IsPointerOverUpgradeUI() const {
    auto* ui = eng::Engine::Get().FindSystem<eng::ui::UiSystem>();
    // A negative layer means WorldUI was not found; nothing then counts as being over a panel, so
    // the next press that may move the camera dismisses it.
    if (!ui || targetLayer < 0) return false;
    return ui->IsPointerOverLayer(Input().mousePosition(), targetLayer);
}

bool CameraViewMgr::IsPointerOverSceneObject() const {
    if (targetLayer < 0) return false;
    return eng::ColliderPointer::HitAt(Input().mousePosition(),
                                       eng::Physics::LayerMask(targetLayer)) != nullptr;
}

// Puts the rig back at its start position at once, without easing, and clears the speed so that it
// does not drift off again; only the zoom is animated.
void CameraViewMgr::OnFactoryRefresh(const Payload&) {
    targetPos = lastPos = defaultPos;
    velocity = glm::vec3(0.0f);
    if (tweener) tweener->Kill();
    tweener.reset();
    if (eng::GameObject* r = CamTr.Get()) r->SetPosition(defaultPos);
    ZoomTo(0.0f);
}

void CameraViewMgr::OnCameraState(const Payload& p) {
    // The payload is checked before it is read, so a message without a bool leaves the camera as
    // it is.
    if (p.empty() || !p[0].Is<bool>()) {
        eng::Log::Warning("ChengeMainCameraState without a bool: ignored");
        return;
    }
    ShowCamera(p[0].AsBool());
}

void CameraViewMgr::OnTutorialChange(const Payload&) {
    // The tutorial's last camera move followed a floor; the player gets the camera back.
    if (!TutorialMgr::Instance().InBaseTutorial()) StopFollowing();
}

}  // namespace SampleView
