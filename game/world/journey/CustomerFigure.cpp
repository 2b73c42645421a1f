#include "world/journey/CustomerFigure.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "world/journey/Couple.h"
#include "world/journey/ReceptionLogic.h"

namespace {
const char* Who(bool female) {
    return female ? "bride" : "groom";
}
// Gates the arrival check in OnUpdate and the instant arrival of a figure without a body. A new
// walking state must be added here, or its walk never ends, and also to ArrivalDistance, whose
// default of 0 practically leaves only the watchdog to finish it.
bool IsWalking(CustomerState s) {
    switch (s) {
        case CustomerState::ToGate:
        case CustomerState::ToQueue:
        case CustomerState::ToWaiter:
        case CustomerState::ToSofa:
        case CustomerState::ToSelectClothes1:
        case CustomerState::ToSelectClothes2:
        case CustomerState::ToAnother:
        case CustomerState::ToMakeup:
        case CustomerState::ToPhoto:
        case CustomerState::ToDining:
        case CustomerState::ToGivenTips:
        case CustomerState::Out:
            return true;
        default:
            return false;
    }
}
}  // namespace

CustomerFigure::CustomerFigure(Couple& group, bool female, std::unique_ptr<FigureBody> body)
    : m_group(group), m_female(female), m_body(std::move(body)) {
    if (m_body) m_body->SetFigure(this);
}

glm::vec3 CustomerFigure::Position() const {
    auto* b = body();
    return b ? b->Position() : m_targetPos;
}

CustomerFigure& CustomerFigure::Partner() const {
    return m_female ? m_group.Groom() : m_group.Bride();
}

// These are the distances for a moving figure. CheckDis accepts twice as much once the figure is
// slow, so ToSofa ends within 1 unit, or within 2 at a speed of 0.75 or less.
float CustomerFigure::ArrivalDistance(CustomerState s) {
    switch (s) {
        case CustomerState::ToGate:
            return 8.0f;
        case CustomerState::ToQueue:
        case CustomerState::ToWaiter:
        case CustomerState::ToSelectClothes1:
        case CustomerState::ToSelectClothes2:
        case CustomerState::ToDining:
            return 0.1f;
        case CustomerState::ToSofa:
            return 1.0f;
        case CustomerState::ToAnother:
        case CustomerState::Out:
            return 2.0f;
        case CustomerState::ToMakeup:
            return 0.5f;
        case CustomerState::ToPhoto:
            return 0.3f;
        case CustomerState::ToGivenTips:
            return 2.5f;
        default:
            return 0.0f;
    }
}

void CustomerFigure::Spawn(const glm::vec3& position, const glm::vec3& exit, bool isVip) {
    // Set directly, as ChangeState would ignore a figure that is already Idle. The fields below
    // are cleared by hand for the same reason.
    m_state = CustomerState::Idle;
    curTime = 0.0f;
    DressChangingSpeed = 1.0f;
    m_selectDress = -1;
    m_waitPlace = -1;
    m_pendingGo = false;
    m_walking = false;
    m_admireLeft = 0.0f;
    m_watchdog.Reset();
    m_exit = exit;
    m_targetPos = position;
    m_reach = position;
    auto* b = body();
    if (!b) return;
    b->Spawned(isVip);
    b->ShowBar(false);
    b->EnableAgent(true);
    b->Warp(position);
    // A quarter turn about the vertical axis, which is +x in the yaw convention of FaceTowards.
    b->SetRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)));
    // Zero differs from any nonzero boost, so ApplySpeed passes the multiplier to the body even if
    // it has not changed since the last use.
    m_speedMul = 0.0f;
    ApplySpeed();
}

void CustomerFigure::ApplySpeed() {
    auto* b = body();
    if (!b) return;
    const float mul = m_group.shop().SpeedBoost();
    if (mul != m_speedMul) {
        m_speedMul = mul;
        b->SetSpeedMul(mul);
    }
}

// Keeps two goals. m_targetPos is the point asked for and goes to SetDestination; m_reach is what
// the body can actually get to, and arrival and the warp use that one. Testing against m_targetPos
// could leave a figure short of a goal that lies off the walkable surface.
void CustomerFigure::SetTarget(const glm::vec3& p) {
    m_targetPos = p;
    auto* b = body();
    m_reach = b ? b->ReachablePoint(p) : p;
}

void CustomerFigure::Go() {
    m_walking = true;
    // Allows each walk one repeated path request, made in OnUpdate when the figure stalls.
    m_repathed = false;
    m_watchdog.Reset();
    auto* b = body();
    if (!b) return;
    if (b->AgentActive() && b->SetDestination(m_targetPos)) {
        m_pendingGo = false;
        return;
    }
    // A disabled agent joins the crowd on the next frame; the walk starts then.
    b->EnableAgent(true);
    m_pendingGo = true;
}

void CustomerFigure::Stop() {
    m_walking = false;
    m_pendingGo = false;
    if (auto* b = body()) b->Stop();
}

void CustomerFigure::ReleaseWaitPlace() {
    m_group.shop().Release(WaitOf(m_dressFemaleRoom), m_waitPlace);
    m_waitPlace = -1;
}

// Shared by the two steps that can follow the meal. It restores crowd mode and clears the seated
// and eating flags; an agent that is off is switched on later by Go.
void CustomerFigure::LeaveSeat() {
    auto* b = body();
    if (!b) return;
    b->SetCrowdMode(true);
    b->SetInt("pose", 0);
    if (b->GetBool("Sit")) b->SetBool("Sit", false);
    if (b->GetBool("Eatting")) b->SetBool("Eatting", false);
    b->SetBool("Idle", false);
}

void CustomerFigure::FaceTowards(const glm::vec3& from, const glm::vec3& to) {
    auto* b = body();
    if (!b) return;
    const glm::vec2 d(to.x - from.x, to.z - from.z);
    // Points closer than 0.0001 units give no usable direction, so the rotation is kept.
    if (glm::dot(d, d) < 1e-8f) return;
    // Yaw is measured from +z towards +x: a target straight along +x gives 90 degrees, and one
    // along -x gives -90, which becomes 270.
    float yaw = std::atan2(d.x, d.y);
    if (yaw < 0.0f) yaw += glm::two_pi<float>();
    b->SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
}

// Puts the figure on a spot without walking. The goal moves along with it, and m_reach is not
// looked up on the walkable surface, because a seat or stand may lie off it.
void CustomerFigure::Place(const Spot& spot, const glm::vec3& local) {
    auto* b = body();
    if (!b) return;
    m_targetPos = spot.TransformPoint(local);
    m_reach = m_targetPos;
    b->Warp(m_targetPos);
    b->SetRotation(spot.rotation);
}

bool CustomerFigure::Arrived(float d) const {
    auto* b = body();
    if (!b) return true;
    return ArrivalTest::CheckDis(b->Position(), m_reach, b->Velocity(), d);
}

void CustomerFigure::ChangeState(CustomerState state, bool isForce) {
    if (state == m_state && !isForce) return;
    m_state = state;
    m_walking = false;
    m_pendingGo = false;
    m_watchdog.Reset();
    ShopPort& shop = m_group.shop();
    ReceptionLogic& reception = m_group.reception();
    FigureBody* b = body();
    if (!b) {
        // The body went with the scene: nothing to walk; count as arrived so the couple
        // cannot wait for it forever.
        if (IsWalking(state)) OnArrived();
        return;
    }
    switch (state) {
        case CustomerState::Idle:
            b->SetBool("Idle", true);
            Stop();
            break;
        case CustomerState::ToGate:
            b->SetBool("Idle", false);
            SetTarget(reception.layout().queueOrigin.position);
            Go();
            break;
        case CustomerState::ToQueue: {
            b->SetBool("Idle", false);
            const int r = m_group.AddClientQueue();
            if (r == -1) return;
            SetTarget(reception.QueuePlace(r) + glm::vec3(0, 0, side()));
            Go();
            break;
        }
        case CustomerState::WaitQueue:
            b->SetBool("Idle", true);
            Stop();
            b->Warp(m_targetPos);
            b->SetCrowdMode(false);
            if (auto* w = reception.Waiter(m_group.targetWaiter))
                FaceTowards(m_targetPos, w->spawnTr().position);
            break;
        case CustomerState::ToWaiter: {
            b->SetBool("Idle", false);
            auto* w = reception.Waiter(m_group.targetWaiter);
            const Spot s = w ? w->spawnTr() : reception.layout().queueOrigin;
            SetTarget(s.position + 2.5f * s.forward() + side() * s.right());
            Go();
            break;
        }
        case CustomerState::ToSofa: {
            b->SetBool("Idle", false);
            auto* sofa = reception.Sofa(m_group.targetSofa);
            SetTarget(sofa ? sofa->spot.position : m_targetPos);
            Go();
            break;
        }
        case CustomerState::WaitPhotoRoom: {
            b->EnableAgent(false);
            b->SetBool("Sit", true);
            if (auto* sofa = reception.Sofa(m_group.targetSofa))
                Place(sofa->spot, glm::vec3(side(), 0, 0));
            break;
        }
        case CustomerState::ToSelectClothes1:
        case CustomerState::ToSelectClothes2: {
            const bool femaleRoom = state == CustomerState::ToSelectClothes1;
            // Both figures look at the stands: the partner stands aside of one.
            const ServicePlace* stand = shop.FreePlace(StandOf(femaleRoom));
            const Spot spot = stand ? stand->StandSpot() : Spot{};
            if (m_female == femaleRoom) {
                const float pace = stand ? stand->Pace() : 1.0f;
                DressChangingSpeed = pace > 0.0f ? pace : 1.0f;
                m_selectDress = stand ? stand->PlaceIndex() : -1;
                m_standPos = spot.position;
                SetTarget(spot.position + spot.forward());
                b->SetBool("Idle", false);
                ReleaseWaitPlace();
            } else {
                b->SetBool("Idle", false);
                ReleaseWaitPlace();
                ServicePlace* wait = shop.FreePlace(WaitOf(femaleRoom));
                if (wait) wait->Reserve();
                m_waitPlace = wait ? wait->PlaceIndex() : -1;
                m_dressFemaleRoom = femaleRoom;
                const Spot w = wait ? wait->StandSpot() : Spot{};
                // A room without wait places: stand aside of the stand.
                SetTarget(w.valid ? w.position : spot.position + 2.5f * spot.right());
            }
            if (b->GetBool("Sit")) b->SetBool("Sit", false);
            Go();
            break;
        }
        case CustomerState::ChangeClothes: {
            b->SetBool("Idle", true);
            Stop();
            curTime = 0.0f;
            FaceTowards(Position(), m_standPos);
            b->ShowBar(true);
            b->SetBar(0.0f);
            break;
        }
        case CustomerState::ToAnother: {
            b->SetCrowdMode(true);
            b->SetBool("Idle", false);
            CustomerFigure& other = Partner();
            other.FaceTowards(other.Position(), Position());
            SetTarget(other.Position());
            FaceTowards(Position(), m_targetPos);
            if (ArrivalTest::PlanarDistance(Position(), m_targetPos) < 2.0f) {
                ChangeState(CustomerState::EnjoyClothes, false);
                return;
            }
            Go();
            break;
        }
        case CustomerState::WaitAnother:
            b->SetCrowdMode(false);
            b->SetBool("Idle", true);
            Stop();
            if (m_waitPlace >= 0) {
                const Spot w = shop.SpotOf(WaitOf(m_dressFemaleRoom), m_waitPlace);
                if (w.valid) FaceTowards(m_targetPos, w.position + w.forward());
            }
            break;
        case CustomerState::EnjoyClothes: {
            b->SetCrowdMode(false);
            Stop();
            b->SetBool("Idle", true);
            b->SetInt("pose", 6);
            const bool tutorial = shop.InBaseTutorial();
            if (tutorial || ToolMgr::Range(0.0f, 1.0f, RandomStream::Looks) > 0.5f)
                m_group.ShowFace(FaceType::Happy);
            m_admireLeft = b->AdmireSeconds() + kEventMargin;
            if (tutorial && shop.TutorialStep() == BaseTutorialState::LookFamale) {
                shop.LookAtTarget(m_group.Groom(), 8.0f, true);
                shop.NextBaseTutorial(BaseTutorialState::LookFamale);
            }
            break;
        }
        case CustomerState::ToMakeup: {
            ReleaseWaitPlace();
            b->SetCrowdMode(true);
            b->SetBool("Idle", false);
            const Spot chair = shop.SpotOf(PlaceKind::MakeUp, m_group.targetMakeUp);
            SetTarget(m_female ? chair.position : chair.position - 3.0f * chair.forward());
            Go();
            break;
        }
        case CustomerState::Makeup:
            b->SetCrowdMode(false);
            if (!m_female) {
                b->SetBool("Idle", true);
                Stop();
            } else {
                Stop();
                Place(shop.SpotOf(PlaceKind::MakeUp, m_group.targetMakeUp), glm::vec3(0.0f));
                b->EnableAgent(false);
                b->SetBool("Sit", true);
                m_group.AddArrived(true);
            }
            break;
        case CustomerState::ToPhoto: {
            ReleaseWaitPlace();
            b->SetCrowdMode(true);
            const Spot stand = shop.SpotOf(PlaceKind::Floor, m_group.targetFloor);
            SetTarget(stand.TransformPoint(glm::vec3(side(), 0, 0)));
            b->SetBool("Idle", false);
            if (b->GetBool("Sit")) b->SetBool("Sit", false);
            Go();
            break;
        }
        case CustomerState::Photo: {
            b->SetCrowdMode(false);
            b->SetBool("Sex", m_female);
            b->SetBool("Idle", true);
            Stop();
            const Spot stand = shop.SpotOf(PlaceKind::Floor, m_group.targetFloor);
            if (stand.valid) Place(stand, glm::vec3(side(), 0, 0));
            b->EnableAgent(false);
            m_group.AddArrived(false);
            if (shop.InBaseTutorial() && shop.TutorialStep() == BaseTutorialState::LookMale)
                shop.NextBaseTutorial(BaseTutorialState::LookMale);
            break;
        }
        case CustomerState::ToDining: {
            b->SetCrowdMode(true);
            b->SetBool("Idle", false);
            b->SetInt("pose", 0);
            const Spot t = shop.SpotOf(PlaceKind::Table, m_group.targetDiningTable);
            glm::vec3 p = t.position + glm::vec3(0, 0, m_female ? 1.0f : -1.0f);
            p.y = Position().y;
            SetTarget(p);
            Go();
            break;
        }
        case CustomerState::Dining: {
            const Spot t = shop.SpotOf(PlaceKind::Table, m_group.targetDiningTable);
            if (t.valid) FaceTowards(m_targetPos, t.position);
            b->SetBool("Eatting", true);
            Stop();
            b->SetCrowdMode(false);
            break;
        }
        case CustomerState::ToGivenTips:
            LeaveSeat();
            SetTarget(shop.SpotOf(PlaceKind::TipJar, 0).position);
            Go();
            break;
        case CustomerState::GivenTips:
            b->SetBool("Idle", true);
            break;
        case CustomerState::Out:
            LeaveSeat();
            SetTarget(m_exit + glm::vec3(0, 0, side()));
            Go();
            break;
    }
}

void CustomerFigure::OnArrived() {
    const CustomerState s = m_state;
    switch (s) {
        case CustomerState::ToGate:
            m_group.AddArrived(true);
            break;
        case CustomerState::ToQueue:
        case CustomerState::ToWaiter:
            m_group.AddArrived(false);
            // Only while still waiting for the partner: the couple may have moved on.
            if (m_state == s) ChangeState(CustomerState::WaitAnother, false);
            break;
        case CustomerState::ToSofa:
            ChangeState(CustomerState::WaitPhotoRoom, false);
            break;
        case CustomerState::ToSelectClothes1:
        case CustomerState::ToSelectClothes2: {
            const bool femaleRoom = s == CustomerState::ToSelectClothes1;
            ChangeState(
                m_female == femaleRoom ? CustomerState::ChangeClothes : CustomerState::WaitAnother,
                false);
            break;
        }
        case CustomerState::ToAnother:
            ChangeState(CustomerState::EnjoyClothes, false);
            break;
        case CustomerState::ToMakeup:
            ChangeState(CustomerState::Makeup, false);
            break;
        case CustomerState::ToPhoto:
            ChangeState(CustomerState::Photo, false);
            break;
        case CustomerState::ToDining:
            ChangeState(CustomerState::WaitAnother, false);
            m_group.AddArrived(false);
            break;
        case CustomerState::ToGivenTips:
            if (!m_group.tipGiven) {
                m_group.tipGiven = true;
                if (ServicePlace* jar = m_group.shop().Place(PlaceKind::TipJar, 0))
                    jar->Done(Position());
            }
            m_group.AddArrived(true);
            break;
        case CustomerState::Out:
            ClearDate();
            break;
        default:
            break;
    }
}

void CustomerFigure::OnUpdate(float dt) {
    FigureBody* b = body();
    if (!b) return;
    ApplySpeed();
    if (m_pendingGo && b->AgentActive() && b->SetDestination(m_targetPos)) m_pendingGo = false;
    switch (m_state) {
        case CustomerState::ChangeClothes:
            curTime += dt * DressChangingSpeed;
            b->SetBar(curTime / WaitTime);
            if (curTime >= WaitTime) {
                curTime = 0.0f;
                b->WearWedding(m_selectDress);
                if (ServicePlace* stand = m_group.shop().Place(StandOf(m_female), m_selectDress))
                    stand->Done(stand->StandSpot().position);
                b->ShowBar(false);
                ChangeState(CustomerState::ToAnother, false);
            }
            return;
        case CustomerState::EnjoyClothes:
            m_admireLeft -= dt;
            if (m_admireLeft <= 0.0f) {
                eng::Log::Warning("the {}'s admiring pose sent no end event; moving on",
                                  Who(m_female));
                AnimEvent();
            }
            return;
        default:
            break;
    }
    if (!m_walking || !IsWalking(m_state)) return;
    if (Arrived(ArrivalDistance(m_state))) {
        m_walking = false;
        OnArrived();
        return;
    }
    // Headway along the path, so that a detour around a wall is not taken for a stall.
    float left = b->RemainingDistance();
    if (left < 0.0f) left = ArrivalTest::PlanarDistance(b->Position(), m_reach);
    const bool stalled = m_watchdog.Tick(left, b->Position(), dt);
    // Half way to the warp, the walk is asked for once more (a path through a crowd that
    // has since moved).
    if (!m_repathed && m_watchdog.stallTime() >= ArrivalWatchdog::kStallSeconds * 0.5f) {
        m_repathed = true;
        if (b->AgentActive()) b->SetDestination(m_targetPos);
    }
    if (stalled) {
        const glm::vec3 p = b->Position();
        eng::Log::Warning(
            "the {} made no headway in {} for {} s; warped from ({:.1f}, {:.1f}) to its goal "
            "({:.1f}, {:.1f})",
            Who(m_female), EnumName(m_state), ArrivalWatchdog::kStallSeconds, p.x, p.z, m_reach.x,
            m_reach.z);
        m_walking = false;
        b->Warp(m_reach);
        OnArrived();
    }
}

void CustomerFigure::AnimEvent() {
    // Only the end of the admiring pose moves the couple on; late or repeated events of a
    // figure that has already moved on are ignored.
    if (m_state != CustomerState::EnjoyClothes) return;
    const CustomerState g = m_group.state();
    if (g != CustomerState::ToSelectClothes1 && g != CustomerState::ToSelectClothes2) return;
    m_admireLeft = 0.0f;
    if (auto* b = body()) b->SetInt("pose", 0);
    // Set directly, which skips the entry work of WaitAnother, and before the report, so the
    // group's answer has the last word.
    m_state = CustomerState::WaitAnother;
    m_group.AddArrived(true);
}

void CustomerFigure::ChangePose(int poseID) {
    if (auto* b = body()) b->SetInt("pose", poseID);
}

void CustomerFigure::ShowVoile(bool show) {
    if (!m_female) return;
    if (auto* b = body()) b->ShowVoile(show);
}

void CustomerFigure::ShowFace(FaceType type) {
    if (auto* b = body()) b->ShowFace(type);
}

// Ends the visit for this figure: it goes idle, gives back any wait place and is hidden before the
// group is told. Each partner makes its own call to the group.
void CustomerFigure::ClearDate() {
    ChangeState(CustomerState::Idle, false);
    ReleaseWaitPlace();
    if (auto* b = body()) {
        b->SetVisible(false);
        b->ShowBar(false);
    }
    m_group.ClearDate();
}

// Gives the body up without telling the group, unlike ClearDate. The state is set directly so that
// no entry work runs on a body about to go.
void CustomerFigure::Recycle() {
    if (auto* b = body()) {
        b->ShowBar(false);
        b->Stop();
    }
    m_state = CustomerState::Idle;
    m_walking = false;
    m_pendingGo = false;
    ReleaseWaitPlace();
    if (auto* b = body()) {
        // The link is cut first, so the recycled body no longer points to this figure when it is
        // used again.
        b->SetFigure(nullptr);
        b->Recycle();
    }
    m_body.reset();
}
