/*
 * Drives the buy button from two independent flags, the room's wish (m_shown) and the tutorial's
 * permission (m_allowed); the canvas is active only when both hold. Init binds the children and
 * subscribes to messages, Show supplies the dress area, and Refresh rereads the AddDress line to
 * set price, colour, lock and bobbing. Gold, language, factory and room messages lead back to
 * Refresh, tutorial messages to TutorialCheck. A tap buys one level and then refreshes.
 */
#include "world/feedback/UnlockUI.h"

#include "core/ToolMgr.h"
#include "economy/DressData.h"
#include "economy/DressInfo.h"
#include "engine/base/Log.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/WorldMarker.h"
#include "engine/scene/GameObject.h"
#include "missions/TutorialMgr.h"
#include "refdata/RefLanguage.h"
#include "world/feedback/ClickEventProxy.h"

namespace {

// Null when the object is gone or carries no label, so each caller tests the result before using
// it.
eng::WorldLabel* Label(const eng::ObjectHandle& h) {
    eng::GameObject* o = h.Get();
    return o ? o->GetComponent<eng::WorldLabel>() : nullptr;
}

// The description's key is spelled "UnLock"; while no translation is loaded the lookup hands
// the key back, and the player reads the English word instead.
std::string Shown(const std::string& key, const char* english) {
    std::string v = RefLanguage::GetValue(key);
    return v == key ? std::string(english) : v;
}

// The price pill: mint while the next dress can be bought, the mint at 40 % saturation otherwise.
constexpr glm::vec4 kPillOn{0.298f, 0.765f, 0.541f, 1.0f};
constexpr glm::vec4 kPillOff{0.62f, 0.72f, 0.67f, 1.0f};

}  // namespace

// May be called again: the view, the type and the tutorial state are renewed each time, while
// child lookup, click handlers and subscriptions are set up once, so a message is not handled
// twice.
void UnlockUI::Init(BaseRoomView* view, AreaType t) {
    roomView = eng::Handle<BaseRoomView>(view);
    type = t;
    if (!m_inited) {
        m_inited = true;
        eng::GameObject* go = gameObject();
        auto find = [go](const char* path) {
            eng::GameObject* o = go->Find(path);
            // A missing child is only logged; its empty handle makes the later steps on that child
            // do nothing.
            if (!o) eng::Log::Warning("UnlockUI {}: missing child {}", go->Path(), path);
            return o ? o->handle() : eng::ObjectHandle();
        };
        canvas = find("Canvas");
        btnUnlock = find("Canvas/bg/btnUnlock");
        imgLock = find("Canvas/bg/btnUnlock/unactive");
        txtCash = find("Canvas/bg/btnUnlock/Text");
        desc = find("Canvas/bg/txt");
        btnRoom = find("Canvas/bg/btnRoom");
        // Brings the marker in line with m_animOn, because Refresh calls SetAnim only when the
        // wanted state differs from that flag.
        SetAnim(false);
        auto connect = [](const eng::ObjectHandle& h, std::function<void()> f) {
            eng::GameObject* o = h.Get();
            if (!o) return;
            auto* relay = o->GetComponent<ClickEventProxy>();
            if (!relay) relay = o->AddComponent<ClickEventProxy>();
            relay->upAction = std::move(f);
        };
        connect(btnUnlock, [this] { OnUnlock(); });
        connect(btnRoom, [this] { OnRoom(); });
        m_msgs.Add<&UnlockUI::OnRefresh>(SendType::GoldChange, this);
        m_msgs.Add<&UnlockUI::OnRefresh>(SendType::LangChange, this);  // words and notation
        m_msgs.Add<&UnlockUI::OnRefresh>(SendType::FactoryRefresh, this);
        m_msgs.Add<&UnlockUI::OnRefresh>(SendType::RoomUpgrade, this);
        m_msgs.Add<&UnlockUI::OnTutorial>(SendType::BaseTutorialStateChange, this);
        m_msgs.Add<&UnlockUI::OnTutorial>(SendType::TutorialChange, this);
    }
    TutorialCheck();
}

// Outside the base tutorial every button is allowed. Inside it, a Wedding button waits for the
// UnlockWedding step and any other type for UnlockSuit.
void UnlockUI::TutorialCheck() {
    auto& t = TutorialMgr::Instance();
    if (!t.InBaseTutorial())
        m_allowed = true;
    else if (type == AreaType::Wedding)
        m_allowed = t.baseTutorialState == BaseTutorialState::UnlockWedding;
    else
        m_allowed = t.baseTutorialState == BaseTutorialState::UnlockSuit;
    ApplyVisible();
}

void UnlockUI::ApplyVisible() {
    // Shown where the room wants it and the tutorial lets it.
    if (eng::GameObject* c = canvas.Get()) c->SetActive(m_shown && m_allowed);
}

// Reads the canvas's own active flag, so a hidden parent does not count. OnUnlock and OnRoom both
// use this to ignore presses on a hidden button.
bool UnlockUI::visible() const {
    eng::GameObject* c = canvas.Get();
    return c && c->activeSelf();
}

void UnlockUI::Show(BaseAreaInfo* area, glm::vec3 pos) {
    // A null area or one of another kind leaves info null; Refresh then returns early and the
    // labels keep their former contents.
    info = dynamic_cast<DressInfo*>(area);
    if (area && !info) eng::Log::Warning("UnlockUI {}: not a dress area", gameObject()->Path());
    gameObject()->SetPosition(pos);
    // Must be set before Refresh, which does nothing while the button is not wanted.
    m_shown = true;
    ApplyVisible();
    Refresh();
}

void UnlockUI::Hide() {
    m_shown = false;
    ApplyVisible();
}

void UnlockUI::Refresh() {
    // Messages that arrive while the button is hidden are skipped here; Show refreshes again, so
    // nothing stale is presented.
    if (!m_shown || !info) return;
    data = info->GetData(DressType::AddDress);
    if (!data) {
        eng::Log::Warning("UnlockUI {}: the dress area has no AddDress line", gameObject()->Path());
        return;
    }
    isMax = data->IsMax();
    if (eng::GameObject* r = btnRoom.Get()) r->SetActive(isMax);
    if (eng::GameObject* u = btnUnlock.Get()) u->SetActive(!isMax);
    if (!isMax) {
        cost = data->GetUpgradeCost();
        canUpgrade = data->CanUpgrade();
        // A cost of exactly zero shows the translated word, any other cost the number formatted by
        // ACNum.
        if (auto* l = Label(txtCash))
            l->SetText(cost == 0.0 ? RefLanguage::GetValue("Free")
                                   : ToolMgr::ACNum(cost, false, 3));
        if (auto* l = Label(desc)) l->SetText(Shown("UnLock", "Unlock"));
    } else {
        // Nothing is left to buy: a tap must not charge past the cost list.
        canUpgrade = false;
        if (auto* l = Label(desc)) l->SetText(RefLanguage::GetValue("Lock"));
    }
    // One flag steers lock, pill and bobbing together: with a level left and CanUpgrade true, the
    // lock hides, the pill turns mint and the marker bobs by 0.1.
    const bool canUnlock = !isMax && canUpgrade;
    if (eng::GameObject* g = imgLock.Get()) g->SetActive(!canUnlock);
    if (auto* l = Label(txtCash)) l->SetBackground(canUnlock ? kPillOn : kPillOff);
    if (canUnlock != m_animOn) SetAnim(canUnlock);
}

void UnlockUI::SetAnim(bool on) {
    m_animOn = on;
    if (eng::GameObject* b = btnUnlock.Get())
        if (auto* m = b->GetComponent<eng::WorldMarker>()) m->SetBob(on ? kBob : 0.0f);
}

void UnlockUI::OnUnlock() {
    // Cash and the cap are tested again at the tap: the button may be older than the wallet.
    if (!visible() || !info) return;
    data = info->GetData(DressType::AddDress);
    // A refused tap buys nothing but still refreshes, which brings an outdated button up to date.
    if (!data || data->IsMax() || !data->CanUpgrade()) {
        Refresh();
        return;
    }
    eng::Log::Info("UnlockUI {}: next dress bought", gameObject()->Path());
    data->LvUp(false);
    Refresh();
}

void UnlockUI::OnRoom() {
    if (!visible()) return;
    if (BaseRoomView* v = roomView.Get()) v->ClickTarget(true);
}

bool UnlockUI::roomButtonShown() const {
    eng::GameObject* r = btnRoom.Get();
    return r && r->activeSelf();
}

// Also true at the last dress: Refresh activates the lock there although its parent button is
// hidden.
bool UnlockUI::greyed() const {
    eng::GameObject* g = imgLock.Get();
    return g && g->activeSelf();
}

// At the last dress this still returns the text written before, since Refresh then leaves the
// price label's text alone.
std::string UnlockUI::priceText() const {
    auto* l = Label(txtCash);
    return l ? l->text() : std::string();
}

std::string UnlockUI::descText() const {
    auto* l = Label(desc);
    return l ? l->text() : std::string();
}
