#include "world/floors/FloorView.h"

#include "core/Send.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "engine/anim/AnimEventRelay.h"
#include "engine/anim/Animator.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialMgr.h"
#include "refdata/MissionType.h"
#include "refdata/RefLanguage.h"
#include "world/FactoryView.h"
#include "world/ReceptionArea.h"
#include "world/WorldStats.h"
#include "world/floors/CameraRender.h"
#include "world/floors/PhotoPreview.h"
#include "world/floors/PhotographerProxy.h"
#include "world/journey/Couple.h"

void FloorView::Init(int index) {
    BaseRoomView::Init(index);
    if (m_inited) return;
    m_inited = true;
    eng::GameObject* go = gameObject();
    BuildUI = std::make_unique<::BuildUI>(LockUIObj());
    m_camera = HandleOf(go->Find("Root/Camera"));
    CameraUI = HandleOf(go->Find("Root/Camera/Canvas/Root"));
    takePhotoUI = HandleOf(go->Find("Root/Camera/progressUI/Root/btnTake"));
    takePlace = HandleOf(go->Find("Root/Camera/TakePlace"));
    standPlace = HandleOf(go->Find("Root/StandPlace"));
    if (eng::GameObject* f = go->Find("Root/Camera/FX_light"))
        cameraPS = eng::Handle<eng::ParticleSystem>(f->GetComponent<eng::ParticleSystem>());
    if (eng::GameObject* f = go->Find("Root/Camera/FPV")) {
        CameraRender* render = f->GetComponent<CameraRender>();
        if (!render) render = f->AddComponent<CameraRender>();
        cameraRender = eng::Handle<CameraRender>(render);
        f->SetActive(false);
    }
    if (eng::GameObject* ui = CameraUI.Get()) {
        ui->SetLocalScale(glm::vec3(0.0f));
        ui->SetActive(false);
        // The panel shows the picture the preview camera draws.
        auto* preview = ui->GetComponent<PhotoPreview>();
        if (!preview) preview = ui->AddComponent<PhotoPreview>();
        if (cameraRender) preview->SetTexture(cameraRender->Texture());
    }
    if (eng::GameObject* b = takePhotoUI.Get()) b->SetActive(false);
    for (eng::GameObject* m : ChildrenOf("Root/Camera/CameraLv")) {
        cameraModelList.emplace_back(m);
        m->SetActive(false);
    }
    showStepList = ChildrenOf("Root/Item");
    for (eng::GameObject* s : showStepList)
        s->SetActive(false);
    if (eng::GameObject* cam = m_camera.Get()) {
        cameraAnim = eng::Handle<eng::Animator>(cam->GetComponent<eng::Animator>());
        auto* relay = cam->GetComponent<eng::AnimEventRelay>();
        if (!relay) relay = cam->AddComponent<eng::AnimEventRelay>();
        // The relay sits on a child; it cannot outlive this view's object, but the view can
        // be removed from it.
        eng::Handle<FloorView> self(this);
        m_relayValue = relay->AddValueHandler([self](int v) {
            if (FloorView* f = self.Get())
                eng::Guard::Run("FloorView.AnimEvent(int)", [f, v] { f->AnimEvent(v); });
        });
        m_relayPlain = relay->AddEventHandler([self] {
            if (FloorView* f = self.Get())
                eng::Guard::Run("FloorView.AnimEvent", [f] { f->AnimEvent(); });
        });
    }
    if (!cameraAnim)
        eng::Log::Warning("floor {}: no camera animator; shots end on their timer", go->Path());
}

BaseAreaInfo* FloorView::AreaInfo() const {
    return FloorInfo;
}

bool FloorView::IsUnlockedFloor() const {
    return FloorInfo && FloorInfo->IsUnlock();
}

void FloorView::SetData(SampleView::FactoryView* view, ::FloorInfo* floor) {
    NewGeneration();
    FactoryView = view;
    FloorInfo = floor;
    ShowBound(AreaType::PhotoStudio);
}

void FloorView::RefreshUnlock(bool init) {
    BaseRoomView::RefreshUnlock(init);
    if (FloorInfo && FloorInfo->IsUnlock() && !InUse) OfferToSofa();
}

void FloorView::OfferToSofa() {
    // The hand-over goes through this floor's own shop: the world view's current shop may be
    // none yet (boot) or another one (a switch in progress).
    if (!FactoryView) return;
    if (ReceptionArea* r = FactoryView->GetReceptionArea())
        if (ReceptionLogic* logic = r->logic()) logic->CheckSofaCustomer(Index);
}

void FloorView::Refresh(int index) {
    if (BuildUI) BuildUI->Refresh();
    if (index == Index) PlayUpgradeFx();
    if (!FloorInfo) return;
    const FloorData* speed = FloorInfo->GetData(FloorType::Speed);
    const float mul = Index < FloorInfo::kIndoorCount ? kIndoorCameraMul : 1.0f;
    // A speed line value of 0.2 gives 1.2, and on an indoor floor 1.2 * 2.25 = 2.7. The result
    // sets both the animator's pace and the length ShotSeconds computes.
    cameraSpeed = (1.0f + (speed ? speed->GetValue(-1) : 0.0f)) * mul;
    if (cameraAnim) cameraAnim->SetSpeed(cameraSpeed);
    const FloorData* equip = FloorInfo->GetData(FloorType::AddEquipment);
    const int lv = ClampCount(equip ? equip->Lv() : 0, static_cast<int>(showStepList.size()),
                              "equipment pieces");
    for (size_t i = 0; i < showStepList.size(); ++i) {
        eng::GameObject* piece = showStepList[i];
        // With an equipment level of 2, the pieces at 0 and 1 show and the rest hide.
        const bool show = lv >= static_cast<int>(i) + 1;
        const bool was = piece->activeSelf();
        piece->SetActive(show);
        // Only a piece that was hidden pops in, for 0.4 s in all; repeated refreshes leave visible
        // pieces still.
        if (show && !was) {
            // An older tween on the piece would fight the new sequence over its scale.
            eng::tw::Kill(piece);
            auto seq = eng::tw::NewSequence();
            seq->Append(eng::tw::DOScale(piece, 1.3f, 0.1f));
            seq->Append(eng::tw::DOScale(piece, 0.8f, 0.2f));
            seq->Append(eng::tw::DOScale(piece, 1.0f, 0.1f));
            seq->AppendCallback([piece] { piece->SetLocalScale(glm::vec3(1.0f)); });
            seq->SetTarget(piece, piece->AliveToken());
        }
    }
    const int rank = FloorInfo->Lv();
    if (rank > static_cast<int>(cameraModelList.size()) && !cameraModelList.empty())
        ClampCount(rank, static_cast<int>(cameraModelList.size()), "camera models");
    // Exactly one rank matches each model, so rank 1 shows the first one and rank 0 hides them
    // all.
    for (size_t j = 0; j < cameraModelList.size(); ++j)
        if (eng::GameObject* m = cameraModelList[j].Get())
            m->SetActive(rank == static_cast<int>(j) + 1);
}

int FloorView::EquipmentShown() const {
    int n = 0;
    for (eng::GameObject* s : showStepList)
        n += s->activeSelf() ? 1 : 0;
    return n;
}

int FloorView::CameraModelShown() const {
    for (size_t j = 0; j < cameraModelList.size(); ++j)
        if (eng::GameObject* m = cameraModelList[j].Get(); m && m->activeSelf())
            return static_cast<int>(j);
    return -1;
}

bool FloorView::TakeButtonShown() const {
    eng::GameObject* b = takePhotoUI.Get();
    return b && b->activeSelf();
}

// Takes the longest clip of the controller, or the default when there is none. A 4 s clip at speed
// 2.25 lasts about 1.78 s; a speed of zero or less counts as 1, which avoids a division by zero.
float FloorView::ShotSeconds() const {
    float len = 0.0f;
    if (cameraAnim && cameraAnim->controller())
        for (const auto& c : cameraAnim->controller()->clips())
            len = std::max(len, c.length);
    if (len <= 0.0f) len = kDefaultClipSeconds;
    return len / (cameraSpeed > 0.0f ? cameraSpeed : 1.0f);
}

Payment FloorView::Done(const glm::vec3& at) {
    if (!FloorInfo) return {};
    const Payment paid = PayService(FloorInfo->AreaType, FloorInfo->Gain, false);
    ShowFlyCash(paid, at, false);
    return paid;
}

void FloorView::SetCustomer(Couple& group) {
    curCustomer = group.Ref();
    NeedPhoto = true;
    if (eng::GameObject* b = takePhotoUI.Get()) b->SetActive(true);
    const std::string title =
        FloorInfo && FloorInfo->RefRoom ? RefLanguage::GetValue(FloorInfo->RefRoom->Title) : "";
    Send::SendMsg(SendType::AddTopTips,
                  {SendValue::Object(Center()),
                   RefLanguage::GetValueParam("{0} requires photography", {title})});
    if (m_tapAhead && !TutorialMgr::Instance().InBaseTutorial()) {
        m_tapAhead = false;
        StartPhoto(false);
        return;
    }
    ArmSelfTimer();
}

void FloorView::ArmSelfTimer() {
    if (m_selfTimer) m_selfTimer->Kill();
    const uint32_t gen = generation();
    m_selfTimer = eng::tw::DelayedCall(kSelfTimerSeconds, [this, gen] {
        m_selfTimer.reset();
        if (gen != generation() || !NeedPhoto || !curCustomer) return;
        // The guide waits for the player's own tap on the first photo; a photographer on the
        // way takes the shot.
        if (TutorialMgr::Instance().InBaseTutorial() || curPhotographer) {
            ArmSelfTimer();
            return;
        }
        m_shotBySelfTimer = true;
        StartPhoto(false);
    });
    m_selfTimer->SetTarget(this, gameObject()->AliveToken());
}

float FloorView::SelfTimerLeft() const {
    if (!m_selfTimer || !NeedPhoto) return -1.0f;
    return std::max(0.0f, m_selfTimer->Duration() - m_selfTimer->Elapsed());
}

// False once a photographer is assigned, so a second one is not called to the same shot.
bool FloorView::IsNeedPhotographer() const {
    return NeedPhoto && curCustomer && !curPhotographer;
}

void FloorView::SetPhotographer(PhotographerProxy* p) {
    curPhotographer = ViewRef<PhotographerProxy>(p);
}

void FloorView::ClickTarget(bool isForce) {
    const double now = eng::Engine::Get().Time().unscaledTime;
    if (NeedPhoto && curCustomer && !isForce) {
        m_lastPhotoTap = now;
        StartPhoto(false);
        TutorialMgr& t = TutorialMgr::Instance();
        if (t.InBaseTutorial() && t.baseTutorialState == BaseTutorialState::TakePhoto)
            t.NextBaseTutorial(BaseTutorialState::TakePhoto);
        return;
    }
    // Tapping away at photos, a tap that finds the next couple still on its way is one more
    // photo tap, not a call for the window (which would cover the floor and catch the taps
    // that follow): that couple's shot starts as it poses.
    if ((InUse || m_shotRunning) && !isForce && now - m_lastPhotoTap < kTapAheadSeconds &&
        !TutorialMgr::Instance().InBaseTutorial()) {
        m_lastPhotoTap = now;
        m_tapAhead = true;
        return;
    }
    BaseRoomView::ClickTarget(isForce);
}

void FloorView::StartPhoto(bool isPhotographer) {
    if (!NeedPhoto || !curCustomer) return;
    if (cameraAnim) cameraAnim->SetTrigger("photo");
    Send::SendMsg(SendType::RemoveTopTips, {SendValue::Object(Center())});
    if (eng::GameObject* b = takePhotoUI.Get()) b->SetActive(false);
    if (m_selfTimer) {
        m_selfTimer->Kill();
        m_selfTimer.reset();
    }
    NeedPhoto = false;
    m_shotRunning = true;
    m_shotByPhotographer = isPhotographer;
    m_shotBySelfTimerNow = m_shotBySelfTimer;
    m_shotBySelfTimer = false;
    if (!isPhotographer) SendBack();
    // The clip's photo event is awaited for its length at this speed, and not longer.
    const uint32_t shot = ++m_shot;
    if (m_shotTimeout) m_shotTimeout->Kill();
    m_shotTimeout = eng::tw::DelayedCall(ShotSeconds() + kEventMargin, [this, shot] {
        if (shot != m_shot || !m_shotRunning) return;
        eng::Log::Warning(
            "floor {}: the camera clip's photo event did not come; the photo is taken", Index);
        TakePhoto(false);
    });
    m_shotTimeout->SetTarget(this, gameObject()->AliveToken());
}

void FloorView::SendBack() {
    if (PhotographerProxy* p = curPhotographer.Get()) {
        // Cleared before the state change, so anything that change triggers already finds the
        // floor without a photographer.
        curPhotographer.Reset();
        p->ChangeState(PhotographerState::ToIdle);
    }
    curPhotographer.Reset();
}

void FloorView::PlayFlash() {
    if (cameraPS) cameraPS->Play();
}

void FloorView::AnimEvent(int v) {
    // No couple posing (the shop was cleared or switched mid-shot): nothing happens.
    Couple* group = curCustomer.Get();
    if (!group || !m_shotRunning) return;
    group->ChangePose();
    if (v == 2) {
        PlayFlash();
        TakePhoto(true);
    }
}

// Only flashes; the shot keeps running until the value event or the timeout.
void FloorView::AnimEvent() {
    if (!curCustomer || !m_shotRunning) return;
    PlayFlash();
}

void FloorView::ShowPreview() {
    if (cameraRender) cameraRender->RenderOnce();
    eng::GameObject* ui = CameraUI.Get();
    if (!ui) return;
    ui->SetActive(true);
    // The previous photo's tween and hide timer are stopped, or they could shrink the panel while
    // the new picture is showing.
    if (cameraTw) cameraTw->Kill();
    if (m_previewHide) m_previewHide->Kill();
    auto seq = eng::tw::NewSequence();
    seq->Append(eng::tw::DOScale(ui, 1.2f, 0.2f));
    seq->Append(eng::tw::DOScale(ui, 0.8f, 0.12f));
    seq->Append(eng::tw::DOScale(ui, 1.0f, 0.2f));
    seq->SetTarget(ui, ui->AliveToken());
    cameraTw = seq;
    const uint32_t gen = generation();
    // The timer counts from the start of the 0.52 s pop, so the panel rests for about 1.48 s, then
    // shrinks and is gone at 2.5 s. A changed generation means SetData or ClearData ran meanwhile.
    m_previewHide = eng::tw::DelayedCall(2.0f, [this, ui, gen] {
        if (gen != generation()) return;
        cameraTw = eng::tw::DOScale(ui, 0.0f, 0.5f);
        cameraTw->OnComplete([ui] { ui->SetActive(false); });
        cameraTw->SetTarget(ui, ui->AliveToken());
    });
    m_previewHide->SetTarget(this, gameObject()->AliveToken());
}

void FloorView::TakePhoto(bool) {
    Couple* group = curCustomer.Get();
    if (!group) return;
    ++m_shot;
    m_shotRunning = false;
    if (m_shotTimeout) {
        m_shotTimeout->Kill();
        m_shotTimeout.reset();
    }
    ShowPreview();
    curCustomer.Reset();
    InUse = false;
    SendBack();
    const glm::vec3 flash = cameraPS ? cameraPS->gameObject()->position() : CenterPosition();
    Done(flash);
    WorldStats::Instance().PhotoTaken(m_shotByPhotographer, m_shotBySelfTimerNow);
    Send::SendMsg(SendType::MissionValueAdd,
                  {MissionType::FloorCustomer, 1.0, Index, FactoryMgr::Instance().CurFactoryID()});
    // The couple goes on before the floor is offered: the next couple may take it at once.
    group->AddArrived(true);
    OfferToSofa();
}

void FloorView::ClearData() {
    NewGeneration();
    ++m_shot;
    if (NeedPhoto && curCustomer)
        Send::SendMsg(SendType::RemoveTopTips, {SendValue::Object(Center())});
    InUse = false;
    NeedPhoto = false;
    m_shotRunning = false;
    m_tapAhead = false;
    curCustomer.Reset();
    curPhotographer.Reset();
    for (eng::TweenPtr* t : {&cameraTw, &m_previewHide, &m_shotTimeout, &m_selfTimer})
        if (*t) {
            (*t)->Kill();
            t->reset();
        }
    if (eng::GameObject* ui = CameraUI.Get()) {
        ui->SetLocalScale(glm::vec3(0.0f));
        ui->SetActive(false);
    }
    if (eng::GameObject* b = takePhotoUI.Get()) b->SetActive(false);
    if (Room) Room->Rebind();
    // A shot cut off mid-clip must not raise its events for the next couple.
    if (cameraAnim) cameraAnim->Rebind();
    FloorInfo = nullptr;
    HideUnbound();
}
