#include "world/rooms/MakeUpView.h"

#include "core/Send.h"
#include "economy/FactoryMgr.h"
#include "economy/MakeUpRoomInfo.h"
#include "engine/anim/AnimEventRelay.h"
#include "engine/anim/Animator.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "refdata/MissionType.h"
#include "world/journey/Couple.h"
#include "world/rooms/MakeUpRoomView.h"

MakeUpView::MakeUpView(eng::GameObject* item, int index) : Index(index), m_item(item) {
    if (!item) return;
    chairTr = HandleOf(item->Find("chair"));
    if (!chairTr) eng::Log::Warning("dressing table {}: missing child chair", item->Path());
    Rebind();
}

MakeUpView::~MakeUpView() {
    if (m_timeout) m_timeout->Kill();
}

void MakeUpView::Rebind() {
    eng::GameObject* item = m_item.Get();
    if (!item) return;
    eng::GameObject* artist = item->Find("Char_dresser/Dresser");
    if (eng::GameObject* old = m_artist.Get(); old && old != artist)
        if (auto* relay = old->GetComponent<eng::AnimEventRelay>()) relay->Remove(m_relayId);
    if (!artist) {
        eng::Log::Warning("dressing table {}: missing child Char_dresser/Dresser", item->Path());
        makeupAnim.Reset();
        m_artist = eng::ObjectHandle();
        return;
    }
    makeupAnim = eng::Handle<eng::Animator>(artist->GetComponent<eng::Animator>());
    if (m_artist.Get() == artist && m_relayId) return;
    m_artist = HandleOf(artist);
    auto* relay = artist->GetComponent<eng::AnimEventRelay>();
    if (!relay) relay = artist->AddComponent<eng::AnimEventRelay>();
    std::weak_ptr<char> alive = m_alive;
    m_relayId = relay->AddEventHandler([this, alive] {
        if (alive.expired()) return;
        eng::Guard::Run("MakeUpView.AnimEvent", [this] { AnimEvent(); });
    });
}

void MakeUpView::SetData(MakeUpRoomView* room) {
    areaView = room;
}

bool MakeUpView::Active() const {
    eng::GameObject* go = m_item.Get();
    return go && go->activeSelf();
}

glm::vec3 MakeUpView::ArtistPosition() const {
    if (eng::GameObject* a = m_artist.Get()) return a->position();
    eng::GameObject* go = m_item.Get();
    return go ? go->position() : glm::vec3(0.0f);
}

// Takes the longest clip, whichever one plays. A 3 s clip at speed 2 gives 1.5 s; a speed of 0 or
// less counts as 1, which avoids dividing by zero.
float MakeUpView::ClipSeconds() const {
    float len = 0.0f;
    if (makeupAnim && makeupAnim->controller())
        for (const auto& c : makeupAnim->controller()->clips())
            len = std::max(len, c.length);
    if (len <= 0.0f) len = kDefaultClipSeconds;
    const float speed = makeupAnim && makeupAnim->speed() > 0.0f ? makeupAnim->speed() : 1.0f;
    return len / speed;
}

Payment MakeUpView::Done(const glm::vec3& at) {
    if (!areaView || !areaView->MakeUpRoomInfo) return {};
    const ::MakeUpRoomInfo& info = *areaView->MakeUpRoomInfo;
    const Payment paid = PayService(info.AreaType, info.Gain, false);
    areaView->ShowFlyCash(paid, at, false);
    return paid;
}

void MakeUpView::SetCustomer(Couple& group) {
    curCustomer = group.Ref();
    InUse = true;
    const uint32_t job = ++m_job;
    if (makeupAnim)
        makeupAnim->SetTrigger("Take");
    else
        eng::Log::Warning("dressing table {}: no artist animator; the make-up ends on its timer",
                          m_item ? m_item.Get()->Path() : std::string("?"));
    if (m_timeout) m_timeout->Kill();
    m_timeout = eng::tw::DelayedCall(ClipSeconds() + kEventMargin, [this, job] {
        if (job != m_job || !curCustomer) return;
        eng::Log::Warning(
            "dressing table {}: the artist's clip event did not come; the couple moves on", Index);
        Finish(false);
    });
    if (eng::GameObject* go = m_item.Get()) m_timeout->SetTarget(this, go->AliveToken());
}

void MakeUpView::AnimEvent() {
    // No couple (the shop was cleared or switched mid make-up): nothing to pay or move.
    if (!curCustomer) return;
    Finish(true);
}

void MakeUpView::Finish(bool) {
    Couple* group = curCustomer.Get();
    if (!group) return;
    ++m_job;
    if (m_timeout) {
        m_timeout->Kill();
        m_timeout.reset();
    }
    curCustomer.Reset();
    InUse = false;
    // Pay before the couple moves on: its next step may already look for a free place.
    Done(ArtistPosition());
    Send::SendMsg(SendType::MissionValueAdd,
                  {MissionType::MakeupCustomer, 1.0, 0, FactoryMgr::Instance().CurFactoryID()});
    group->AddArrived(true);
}

void MakeUpView::Recycle() {
    ++m_job;
    // A make-up cut off mid-clip must not raise its event for the next couple.
    if (makeupAnim) makeupAnim->Rebind();
    if (m_timeout) {
        m_timeout->Kill();
        m_timeout.reset();
    }
    curCustomer.Reset();
    InUse = false;
}
