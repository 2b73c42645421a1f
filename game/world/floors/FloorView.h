#pragma once
// A photo floor: reserved by one couple at a time, the waiting shot (top tip, take-photo
// button), the shot started by a tap or a photographer, the camera clip's pose and photo
// events, the payout, the equipment and camera models by the floor's lines and rank.
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "world/feedback/BuildUI.h"
#include "world/floors/CameraRender.h"
#include "world/journey/CoupleRef.h"
#include "world/journey/OneCouplePlace.h"
#include "world/rooms/BaseRoomView.h"
#include "world/rooms/ViewRef.h"

class Couple;
class FloorInfo;
class PhotographerProxy;
namespace SampleView {
class FactoryView;
}

class FloorView : public BaseRoomView, public OneCouplePlace<FloorView> {
  public:
    static constexpr float kIndoorCameraMul = 2.25f;
    static constexpr float kDefaultClipSeconds = 4.0f;
    // Slack on top of the camera clip before its photo event is given up on.
    static constexpr float kEventMargin = 1.0f;
    // Without a photographer the floor takes the shot by itself after this wait (a tap takes
    // it at once), so a studio left alone keeps its couples moving.
    static constexpr float kSelfTimerSeconds = 4.0f;
    // Real seconds after a photo tap in which a tap on the busy floor is one more photo tap.
    static constexpr double kTapAheadSeconds = 10.0;
    static constexpr eng::BoundChild kChildren[] = {{"FX_up2", "ParticleSystem"},
                                                    {"Root", ""},
                                                    {"Root/Center", ""},
                                                    {"Root/WaitPlace", ""},
                                                    {"LockUI", ""},
                                                    {"Root/Camera", "Animator"},
                                                    {"Root/Camera/Canvas/Root", ""},
                                                    {"Root/Camera/progressUI/Root/btnTake", ""},
                                                    {"Root/Camera/FX_light", "ParticleSystem"},
                                                    {"Root/Camera/FPV", "Camera"},
                                                    {"Root/Camera/CameraLv", ""},
                                                    {"Root/Camera/TakePlace", ""},
                                                    {"Root/StandPlace", ""},
                                                    {"Root/Item", ""}};
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void Init(int index) override;
    void SetData(SampleView::FactoryView* view, ::FloorInfo* floor);
    void RefreshUnlock(bool init) override;
    void Refresh(int index) override;
    void ClearData();
    void ClickTarget(bool isForce) override;
    BaseAreaInfo* AreaInfo() const override;

    // ServicePlace: a couple at a time, standing on StandPlace; the shot pays.
    Spot StandSpot() const override { return SpotOf(standPlace.Get()); }
    Payment Done(const glm::vec3& at) override;

    // Both figures stand on the floor: the shot waits.
    void SetCustomer(Couple& group);
    bool IsNeedPhotographer() const;
    void SetPhotographer(PhotographerProxy* p);
    void StartPhoto(bool isPhotographer);
    bool TapAhead() const { return m_tapAhead; }
    // Seconds until the self-timer takes the waiting shot (negative: none armed).
    float SelfTimerLeft() const;
    // The camera clip's value event (pose change; 2 takes the photo) and plain event (flash).
    void AnimEvent(int v);
    void AnimEvent();

    bool IsUnlockedFloor() const;
    bool ShotRunning() const { return m_shotRunning; }
    eng::GameObject* TakePlace() const { return takePlace.Get(); }
    eng::GameObject* StandPlace() const { return standPlace.Get(); }
    bool TakeButtonShown() const;
    int EquipmentShown() const;
    // The camera model shown (-1 none).
    int CameraModelShown() const;
    CameraRender* Render() const { return cameraRender.Get(); }
    // Seconds the shot takes at the floor's camera speed.
    float ShotSeconds() const;

    SampleView::FactoryView* FactoryView = nullptr;
    ::FloorInfo* FloorInfo = nullptr;
    float cameraSpeed = 1.0f;
    CoupleRef curCustomer;
    ViewRef<PhotographerProxy> curPhotographer;
    bool NeedPhoto = false;

  private:
    void TakePhoto(bool fromEvent);
    void ShowPreview();
    void SendBack();
    void OfferToSofa();
    void PlayFlash();
    void ArmSelfTimer();

    eng::Handle<eng::Animator> cameraAnim;
    eng::ObjectHandle m_camera, CameraUI, takePhotoUI, takePlace, standPlace;
    eng::Handle<eng::ParticleSystem> cameraPS;
    eng::Handle<CameraRender> cameraRender;
    std::vector<eng::ObjectHandle> cameraModelList;
    eng::TweenPtr cameraTw, m_previewHide, m_shotTimeout, m_selfTimer;
    int m_relayValue = 0, m_relayPlain = 0;
    uint32_t m_shot = 0;  // bumped per shot and per clearing: a stale timer does nothing
    bool m_shotRunning = false;
    bool m_shotByPhotographer = false;
    bool m_shotBySelfTimer = false, m_shotBySelfTimerNow = false;
    bool m_tapAhead = false;  // tapped while busy: the next couple's shot starts at once
    double m_lastPhotoTap = -1e9;
    bool m_inited = false;
};
