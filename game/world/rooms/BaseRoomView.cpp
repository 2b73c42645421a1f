#include "world/rooms/BaseRoomView.h"

#include <cmath>

#include "core/ObjectPool.h"
#include "core/ToolMgr.h"
#include "economy/BaseAreaInfo.h"
#include "economy/CurrencyMgr.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "refdata/RefLanguage.h"
#include "world/WorldStats.h"
#include "world/rooms/AreaTapRouter.h"
#include "world/rooms/FxEarnProxy.h"

void BaseRoomView::Init(int index) {
    Index = index;
    if (m_baseInited) return;
    m_baseInited = true;
    // Taps on the area's collider reach OnPointerDown/Up through the router.
    eng::Engine::Get().System<AreaTapRouter>();
    eng::GameObject* go = gameObject();
    if (eng::GameObject* fx = go->Find("FX_up2")) ps = fx->GetComponent<eng::ParticleSystem>();
    m_root = HandleOf(go->Find("Root"));
    m_center = HandleOf(go->Find("Root/Center"));
    WaitPlace = HandleOf(go->Find("Root/WaitPlace"));
    m_lockUI = HandleOf(go->Find("LockUI"));
    if (eng::GameObject* r = m_root.Get()) Room = r->GetComponent<eng::Animator>();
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

FxEarnProxy* BaseRoomView::GetCanUseFxEarn() {
    for (size_t i = 0; i < itemProxyList.size(); ++i)
        if (m_labelRefs[i] && !itemProxyList[i]->shown()) return itemProxyList[i];
    eng::GameObject* obj = ObjectPool::Instance().Get("Particle", "FlyTxt", gameObject(), false);
    if (!obj) return nullptr;  // logged by the pool; the payment stands without its label
    FxEarnProxy* fx = obj->GetComponent<FxEarnProxy>();
    if (!fx) fx = obj->AddComponent<FxEarnProxy>();
    fx->Init();
    itemProxyList.push_back(fx);
    m_labelRefs.emplace_back(obj);
    return fx;
}

double BaseRoomView::ShowFlyCash(double gain, glm::vec3 pos, bool isTips) {
    // The wallet first: a missing label must never lose the payment.
    const Payment paid = CurrencyMgr::Instance().Pay(gain);
    if (BaseAreaInfo* info = AreaInfo())
        WorldStats::Instance().AddPayout(info->AreaType, paid.credited, isTips);
    WorldStats::Instance().AddOffered(paid.offered);
    if (FxEarnProxy* fx = GetCanUseFxEarn()) {
        fx->gameObject()->SetPosition(pos + glm::vec3(0.0f, 2.0f, 0.0f));
        std::string text = FlyCashText(paid.gain, paid.doubled, isTips);
        // The gain still shows; the player learns why the cash did not grow.
        if (paid.VaultFull())
            text += "<size=28>\n<color=#F06A5A>" + RefLanguage::GetValue("Vault full") +
                    "</color></size>";
        fx->SetData(text);
    }
    return paid.credited;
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

void BaseRoomView::ApplyUnlock(bool unlocked, int rank, int& curLv, bool playAnim) {
    State = unlocked ? ItemState::InUse : ItemState::None;
    if (eng::GameObject* r = m_root.Get()) r->SetActive(unlocked);
    if (rank == curLv) return;
    curLv = rank;
    if (playAnim) PlayRoomAnim();
}

void BaseRoomView::PlayRoomAnim() {
    if (!Room) return;
    Room->Rebind();
    Room->SetEnabled(true);
    if (m_roomAnimStop) m_roomAnimStop->Kill();
    eng::Animator* anim = Room;
    const uint32_t gen = m_generation;
    m_roomAnimStop = eng::tw::DelayedCall(kRoomAnimSeconds, [this, anim, gen] {
        if (gen == m_generation && Room == anim) anim->SetEnabled(false);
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
    int& logged = m_clampLogged[what];
    if (logged != wanted) {
        logged = wanted;
        eng::Log::Warning("area {}: the tables ask for {} {}, the scene has {}; using {}",
                          gameObject()->Path(), wanted, what, available, available);
    }
    return available;
}
