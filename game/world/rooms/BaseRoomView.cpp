#include "world/rooms/BaseRoomView.h"

#include <cmath>

#include "core/ObjectPool.h"
#include "core/Seam.h"
#include "core/ToolMgr.h"
#include "economy/BaseAreaInfo.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "refdata/RefLanguage.h"
#include "world/rooms/AreaTapRouter.h"
#include "world/rooms/FxEarnProxy.h"
#include "world/rooms/IAreaTapSeam.h"

void BaseRoomView::Init(int index) {
    Index = index;
    if (m_baseInited) return;
    m_baseInited = true;
    // Taps on the area's collider reach OnPointerDown/Up through the router.
    eng::Engine::Get().System<AreaTapRouter>();
    eng::GameObject* go = gameObject();
    if (eng::GameObject* fx = go->Find("FX_up2"))
        ps = eng::Handle<eng::ParticleSystem>(fx->GetComponent<eng::ParticleSystem>());
    m_root = HandleOf(go->Find("Root"));
    m_center = HandleOf(go->Find("Root/Center"));
    WaitPlace = HandleOf(go->Find("Root/WaitPlace"));
    m_lockUI = HandleOf(go->Find("LockUI"));
    if (eng::GameObject* r = m_root.Get())
        Room = eng::Handle<eng::Animator>(r->GetComponent<eng::Animator>());
    // Every child the concrete view binds, so a template missing one names it.
    for (const eng::BoundChild& c : BoundChildren())
        if (!go->Find(c.path)) eng::Log::Warning("area {}: missing child {}", go->Path(), c.path);
    // The animation plays only when the rank is seen to change.
    if (Room) Room->SetEnabled(false);
}

glm::vec3 BaseRoomView::CenterPosition() const {
    if (eng::GameObject* c = m_center.Get()) return c->position();
    return gameObject() ? gameObject()->position() : glm::vec3(0.0f);
}

std::string BaseRoomView::FlyCashText(double gain, bool doubled, bool isTips) {
    std::string text = "+" + ToolMgr::ACNum(gain, false, 3);
    if (doubled) text += "<size=30>\nx2</size>";
    if (isTips) text = "<color=#06D900>" + text + " tips</color>";
    return text;
}

std::vector<FxEarnProxy*> BaseRoomView::Labels() const {
    std::vector<FxEarnProxy*> out;
    for (const auto& h : itemProxyList)
        if (FxEarnProxy* fx = h.Get()) out.push_back(fx);
    return out;
}

FxEarnProxy* BaseRoomView::GetCanUseFxEarn() {
    for (const auto& h : itemProxyList)
        if (FxEarnProxy* fx = h.Get(); fx && !fx->shown()) return fx;
    eng::GameObject* obj = ObjectPool::Instance().Get("Particle", "FlyTxt", gameObject(), false);
    if (!obj) return nullptr;  // logged by the pool; the payment stands without its label
    FxEarnProxy* fx = obj->GetComponent<FxEarnProxy>();
    if (!fx) fx = obj->AddComponent<FxEarnProxy>();
    fx->Init();
    itemProxyList.emplace_back(fx);
    return fx;
}

void BaseRoomView::ShowFlyCash(const Payment& paid, glm::vec3 pos, bool isTips) {
    if (FxEarnProxy* fx = GetCanUseFxEarn()) {
        fx->gameObject()->SetPosition(pos + glm::vec3(0.0f, 2.0f, 0.0f));
        std::string text = FlyCashText(paid.gain, paid.doubled, isTips);
        // The gain still shows; the player learns why the cash did not grow.
        if (paid.VaultFull())
            text += "<size=28>\n<color=#F06A5A>" + RefLanguage::GetValue("Vault full") +
                    "</color></size>";
        fx->SetData(text);
    }
}

void BaseRoomView::ClickTarget(bool isForce) {
    Seam<IAreaTapSeam>::Get().ClickObj(Center(), AreaInfo(), isForce, false);
}

void BaseRoomView::OnPointerDown(glm::vec2 screenPos) {
    inputPos = screenPos;
    m_pressed = true;
}

void BaseRoomView::OnPointerUp(glm::vec2 screenPos, bool firstTouchOverScreenUi) {
    if (!m_pressed) return;
    m_pressed = false;
    if (firstTouchOverScreenUi) return;
    if (glm::length(screenPos - inputPos) < kTapSlop) ClickTarget(false);
}

void BaseRoomView::RefreshUnlock(bool) {
    if (BaseAreaInfo* info = AreaInfo())
        ApplyUnlock(info->IsUnlock(), info->Lv(), curLv, AnimatesRankChange());
}

void BaseRoomView::ShowBound(AreaType type) {
    if (BuildUI) BuildUI->SetData(AreaInfo(), type);
    RefreshUnlock(false);
    Refresh(-1);
    gameObject()->SetActive(true);
}

void BaseRoomView::HideUnbound() {
    State = ItemState::None;
    if (BuildUI) BuildUI->ClearData();
    gameObject()->SetActive(false);
}

void BaseRoomView::RefreshWaitCutDown() {
    BaseAreaInfo* info = AreaInfo();
    if (!info || !BuildUI) return;
    if (info->State == RoomState::WaitCutDownUnlock || info->State == RoomState::WaitCutDownUpgrade)
        BuildUI->RefreshWaitCutDown();
}

void BaseRoomView::RefreshUI() {
    if (BuildUI) BuildUI->Refresh();
}

// State and the root's visibility are applied on every call, but the animation needs a changed
// rank. curLv belongs to the derived view and is updated even when playAnim is false, so a silent
// change is not animated later.
void BaseRoomView::ApplyUnlock(bool unlocked, int rank, int& curLv, bool playAnim) {
    State = unlocked ? ItemState::InUse : ItemState::None;
    if (eng::GameObject* r = m_root.Get()) r->SetActive(unlocked);
    if (rank == curLv) return;
    curLv = rank;
    if (playAnim) PlayRoomAnim();
}

void BaseRoomView::PlayRoomAnim() {
    eng::Animator* anim = Room.Get();
    if (!anim) return;
    anim->Rebind();
    anim->SetEnabled(true);
    if (m_roomAnimStop) m_roomAnimStop->Kill();
    const uint32_t gen = m_generation;
    // The handle reads null if the animator went before the stop.
    m_roomAnimStop = eng::tw::DelayedCall(kRoomAnimSeconds, [this, h = Room, gen] {
        if (gen != m_generation || !(Room == h)) return;
        if (eng::Animator* a = h.Get()) a->SetEnabled(false);
    });
    m_roomAnimStop->SetTarget(this, gameObject()->AliveToken());
}

void BaseRoomView::PlayUpgradeFx() {
    if (ps) ps->Play();
}

std::vector<eng::GameObject*> BaseRoomView::ChildrenOf(const std::string& path) const {
    std::vector<eng::GameObject*> out;
    eng::GameObject* parent = gameObject()->Find(path);
    if (!parent) return out;  // reported by Init
    for (eng::GameObject* c : parent->children())
        out.push_back(c);
    return out;
}

int BaseRoomView::ClampCount(int wanted, int available, const char* what) {
    if (wanted <= available) return wanted < 0 ? 0 : wanted;
    // A new key starts at 0, and wanted is above available here, so the first excess is always
    // logged. Asking for 6 with 4 in the scene logs once and returns 4; asking for 7 later logs
    // again.
    int& logged = m_clampLogged[what];
    if (logged != wanted) {
        logged = wanted;
        eng::Log::Warning("area {}: the tables ask for {} {}, the scene has {}; using {}",
                          gameObject()->Path(), wanted, what, available, available);
    }
    return available;
}
