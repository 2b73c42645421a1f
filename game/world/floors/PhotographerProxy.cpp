#include "world/floors/PhotographerProxy.h"

#include "core/ObjectPool.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"
#include "world/WorldStats.h"
#include "world/floors/FloorView.h"
#include "world/rooms/RestRoomView.h"

namespace {
// Falls back to the raw target when there is no nav system or no point is found, so callers always
// get a usable goal.
glm::vec3 Reachable(const glm::vec3& target) {
    glm::vec3 out = target;
    auto* nav = eng::Engine::Get().FindSystem<eng::NavSystem>();
    if (nav && nav->NearestPoint(target, out, 4.0f)) return out;
    return target;
}
}  // namespace

FloorView* PhotographerProxy::TargetFloor() const {
    return targetFloor.Get();
}

void PhotographerProxy::Init() {
    if (m_inited) return;
    m_inited = true;
    eng::GameObject* go = gameObject();
    m_agent = eng::Handle<eng::NavAgent>(go->GetComponent<eng::NavAgent>());
    if (!m_agent)
        eng::Log::Warning("photographer {} has no NavAgent; it is placed, not walked", go->Path());
    if (eng::GameObject* a = go->Find("cameraman"))
        m_anim = eng::Handle<eng::Animator>(a->GetComponent<eng::Animator>());
    if (!m_anim) eng::Log::Warning("photographer {}: missing animator cameraman", go->Path());
}

// Runs on both SetData and Recycle, so a generation number saved before either call no longer
// matches. It leaves m_state, the room and the chair alone; SetData sets those itself.
void PhotographerProxy::Reset() {
    ++m_generation;
    targetFloor.Reset();
    curTime = 0.0f;
    m_pendingGo = false;
    m_watchdog.Reset();
}

void PhotographerProxy::SetData(RestRoomView* room, eng::GameObject* chairObj) {
    // A pooled figure starts over: no floor, no timers, seated.
    Reset();
    roomView = room;
    roomInfo = room ? room->RestRoomInfo : nullptr;
    chair = HandleOf(chairObj);
    // Switched off before PlaceAt below, which then sets the position directly on the chair
    // instead of warping the agent.
    if (m_agent) m_agent->SetEnabled(false);
    if (chairObj) chairObj->SetActive(true);
    if (m_anim) m_anim->Rebind();
    // Assigned directly because ChangeState returns early when the state is already Idle, and
    // would then skip the seating.
    m_state = PhotographerState::Idle;
    if (m_anim) m_anim->SetBool("Sit", true);
    PlaceAt(chairObj);
}

void PhotographerProxy::Recycle() {
    Reset();
    if (FloorView* f = targetFloor.Get())
        if (f->curPhotographer.Is(this)) f->curPhotographer.Reset();
    roomView = nullptr;
    roomInfo = nullptr;
    if (m_agent) m_agent->SetEnabled(false);
    ObjectPool::Instance().Recycle(gameObject(), true);
}

// An enabled agent is moved through Warp so that it and the object agree on the position. A null
// spot leaves the figure where it is.
void PhotographerProxy::PlaceAt(eng::GameObject* spot) {
    if (!spot) return;
    eng::GameObject* go = gameObject();
    const glm::vec3 p = spot->position();
    if (m_agent && m_agent->enabled())
        m_agent->Warp(p);
    else
        go->SetPosition(p);
    go->SetRotation(spot->rotation());
}

// OnUpdate calls this again while m_pendingGo is set, until the agent accepts the destination. As
// the watchdog is reset on each try, stall time counts only from the accepted one.
void PhotographerProxy::Go() {
    m_watchdog.Reset();
    if (m_agent && m_agent->enabled() && gameObject()->activeInHierarchy() &&
        m_agent->SetDestination(targetPos)) {
        m_pendingGo = false;
        return;
    }
    // Not in the crowd yet: enable now, send it on the next frame.
    if (m_agent) m_agent->SetEnabled(true);
    m_pendingGo = true;
}

bool PhotographerProxy::Arrived(float d, float dt) {
    eng::GameObject* go = gameObject();
    const glm::vec3 pos = go->position();
    // Measured against the reachable point, since a goal off the nav surface could otherwise stay
    // out of range forever.
    const glm::vec3 goal = Reachable(targetPos);
    if (!m_agent) {
        // Nothing to walk with (logged at Init): it is placed at its goal.
        go->SetPosition(goal);
        return true;
    }
    const glm::vec3 vel = m_agent->velocity();
    // With d = 0.1 the figure arrives within 0.1 units, or within 0.2 once its speed is 0.75 or
    // less.
    if (ArrivalTest::CheckDis(pos, goal, vel, d)) return true;
    // Headway is judged by straight-line distance alone here; the figure's own movement is not
    // passed in.
    if (m_watchdog.Tick(ArrivalTest::PlanarDistance(pos, goal), dt)) {
        eng::Log::Warning("photographer {} made no headway for {} s; placed at its goal",
                          go->Path(), ArrivalWatchdog::kStallSeconds);
        if (m_agent && m_agent->enabled())
            m_agent->Warp(goal);
        else
            go->SetPosition(goal);
        return true;
    }
    return false;
}

void PhotographerProxy::LookForWork(float dt) {
    // Polls once checkTime has built up: at 0.016 s a frame that is the 13th frame (0.208 s). The
    // timer is cleared even when no floor is waiting.
    curTime += dt;
    if (curTime < checkTime) return;
    curTime = 0.0f;
    if (!roomView) return;
    FloorView* floor = roomView->GetNeedPhotoFloor();
    if (!floor) return;
    // The claim and targetFloor must both be set before ChangeState. Entering ToPhoto reads
    // targetFloor for the place to stand, and the next OnUpdate turns back if the floor does not
    // name this photographer.
    floor->SetPhotographer(this);
    targetFloor = ViewRef<FloorView>(floor);
    ChangeState(PhotographerState::ToPhoto);
}

void PhotographerProxy::OnUpdate(float dt) {
    if (m_pendingGo) Go();
    switch (m_state) {
        case PhotographerState::Idle:
            LookForWork(dt);
            break;
        case PhotographerState::ToPhoto: {
            FloorView* floor = targetFloor.Get();
            // The floor was cleared or its shot started by a tap: nothing to walk to.
            if (!floor || !floor->curPhotographer.Is(this)) {
                ChangeState(PhotographerState::ToIdle);
                break;
            }
            if (Arrived(kPhotoDistance, dt)) ChangeState(PhotographerState::Photh);
            break;
        }
        case PhotographerState::Photh:
            // The floor sends it back; a floor that is gone cannot.
            if (!targetFloor) ChangeState(PhotographerState::ToIdle);
            break;
        case PhotographerState::ToIdle:
            LookForWork(dt);
            // A job taken on the way back is the new state: the walk to the chair is over.
            if (m_state != PhotographerState::ToIdle) break;
            if (Arrived(kChairDistance, dt)) ChangeState(PhotographerState::Idle);
            break;
    }
}

void PhotographerProxy::ChangeState(PhotographerState state) {
    if (state == m_state) return;
    m_state = state;
    switch (state) {
        case PhotographerState::Idle:
            if (m_anim) m_anim->SetBool("Sit", true);
            if (m_agent) {
                // The agent is off before PlaceAt, so the figure can sit exactly on the chair.
                m_agent->ResetPath();
                m_agent->SetEnabled(false);
            }
            m_pendingGo = false;
            PlaceAt(chair.Get());
            break;
        case PhotographerState::ToPhoto: {
            if (m_anim) {
                m_anim->SetBool("Sit", false);
                m_anim->SetBool("Idle", false);
            }
            FloorView* floor = targetFloor.Get();
            eng::GameObject* place = floor ? floor->TakePlace() : nullptr;
            // Without a floor or a place the goal is where the figure already stands, so the walk
            // ends almost at once.
            targetPos = place ? place->position() : gameObject()->position();
            Go();
            break;
        }
        case PhotographerState::Photh: {
            if (m_anim) {
                m_anim->SetBool("Idle", true);
                m_anim->SetBool("Take", true);
            }
            // Clears a walk still waiting to be sent; otherwise OnUpdate would call Go during the
            // shot.
            m_pendingGo = false;
            if (m_agent) m_agent->ResetPath();
            FloorView* floor = targetFloor.Get();
            if (floor) {
                // Arrival allows some slack, so the figure is snapped to the exact place and
                // rotation before the shot starts.
                PlaceAt(floor->TakePlace());
                floor->StartPhoto(true);
                floor->NeedPhoto = false;
            }
            break;
        }
        case PhotographerState::ToIdle:
            if (m_anim) {
                m_anim->SetBool("Idle", false);
                if (m_anim->GetBool("Take")) m_anim->SetBool("Take", false);
            }
            targetFloor.Reset();
            targetPos = chair ? chair.Get()->position() : gameObject()->position();
            Go();
            break;
    }
}
