#include "world/ProxyFigureBody.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "world/FigureProxy.h"

ProxyFigureBody::ProxyFigureBody(FigureProxy* proxy, bool female)
    : m_proxy(proxy), m_female(female) {}

void ProxyFigureBody::SetFigure(CustomerFigure* figure) {
    if (auto* p = proxy()) p->Init(figure, m_female);
}

FigureProxy* ProxyFigureBody::proxy() const {
    return m_proxy.Get();
}
bool ProxyFigureBody::Alive() const {
    return static_cast<bool>(m_proxy);
}

glm::vec3 ProxyFigureBody::Position() const {
    auto* p = proxy();
    return p ? p->gameObject()->position() : glm::vec3(0.0f);
}

glm::vec3 ProxyFigureBody::Velocity() const {
    auto* p = proxy();
    return p && p->m_agent ? p->m_agent->velocity() : glm::vec3(0.0f);
}

glm::vec3 ProxyFigureBody::ReachablePoint(const glm::vec3& target) const {
    // With no nav system or no walkable point found, the target comes back unchanged, so callers
    // always get a position they can use.
    glm::vec3 out = target;
    auto* nav = eng::Engine::Get().FindSystem<eng::NavSystem>();
    if (nav && nav->NearestPoint(target, out, 4.0f)) return out;
    return target;
}

float ProxyFigureBody::RemainingDistance() const {
    auto* p = proxy();
    // -1 means there is no body or agent to ask, which keeps that case apart from a distance of 0.
    return p && p->m_agent ? p->m_agent->remainingDistance() : -1.0f;
}

bool ProxyFigureBody::SetDestination(const glm::vec3& target) {
    auto* p = proxy();
    return p && p->m_agent && p->m_agent->SetDestination(target);
}

bool ProxyFigureBody::AgentActive() const {
    auto* p = proxy();
    // An enabled agent is not enough: the object must also be active along with its parents and
    // stand on the nav mesh.
    return p && p->m_agent && p->m_agent->enabled() && p->gameObject()->activeInHierarchy() &&
           p->m_agent->isOnNavMesh();
}

void ProxyFigureBody::EnableAgent(bool enabled) {
    auto* p = proxy();
    if (!p || !p->m_agent) return;
    if (enabled && !p->m_agent->enabled()) {
        // Up from a seat, which may stand off the walkable surface: step onto it first.
        const glm::vec3 at = p->gameObject()->position();
        const glm::vec3 onto = ReachablePoint(at);
        // The move comes before the agent is switched on. When ReachablePoint finds nothing it
        // returns the same position, the distance is 0 and the figure stays put.
        if (glm::distance(at, onto) > 0.01f) p->gameObject()->SetPosition(onto);
    }
    p->m_agent->SetEnabled(enabled);
}

void ProxyFigureBody::Stop() {
    auto* p = proxy();
    if (!p || !p->m_agent) return;
    p->m_agent->ResetPath();
    // Dropping the path is paired with a zero velocity, so that no speed is left over from the
    // walk.
    p->m_agent->SetVelocity(glm::vec3(0.0f));
}

void ProxyFigureBody::Warp(const glm::vec3& position) {
    auto* p = proxy();
    if (!p) return;
    // The agent moves the figure if it is enabled and accepts the point; otherwise, as for a
    // seated figure with its agent off, the object is placed directly.
    if (p->m_agent && p->m_agent->enabled() && p->m_agent->Warp(position)) return;
    p->gameObject()->SetPosition(position);
}

void ProxyFigureBody::SetRotation(const glm::quat& rotation) {
    if (auto* p = proxy()) p->gameObject()->SetRotation(rotation);
}

void ProxyFigureBody::SetCrowdMode(bool walking) {
    auto* p = proxy();
    if (!p || !p->m_agent) return;
    p->m_agent->SetAvoidancePriority(walking ? 40 : 50);
    p->m_agent->SetObstacleAvoidanceType(walking ? eng::ObstacleAvoidance::Low
                                                 : eng::ObstacleAvoidance::None);
}

void ProxyFigureBody::SetSpeedMul(float mul) {
    auto* p = proxy();
    // The factor applies to baseSpeed, not to the present speed, so calls do not pile up: with a
    // base of 2, factors 1.5 and then 1 give 3 and then 2.
    if (p && p->m_agent) p->m_agent->SetSpeed(p->baseSpeed * mul);
}

void ProxyFigureBody::SetBool(std::string_view name, bool value) {
    auto* p = proxy();
    if (p && p->m_anim) p->m_anim->SetBool(name, value);
}

bool ProxyFigureBody::GetBool(std::string_view name) const {
    auto* p = proxy();
    return p && p->m_anim && p->m_anim->GetBool(name);
}

void ProxyFigureBody::SetInt(std::string_view name, int value) {
    auto* p = proxy();
    if (p && p->m_anim) p->m_anim->SetInteger(name, value);
}

float ProxyFigureBody::AdmireSeconds() const {
    auto* p = proxy();
    return p ? p->AdmireSeconds() : FigureProxy::kDefaultAdmireSeconds;
}

void ProxyFigureBody::ShowBar(bool show) {
    auto* p = proxy();
    if (p && p->imgFill) p->imgFill->Show(show);
}

void ProxyFigureBody::SetBar(float fill) {
    auto* p = proxy();
    if (p && p->imgFill) p->imgFill->SetSlider(fill);
}

// Prepares a body taken from the pool, which may still carry the state of its last use: the VIP
// effect is therefore set both ways, the animator is rebound and the face is hidden.
void ProxyFigureBody::Spawned(bool isVip) {
    auto* p = proxy();
    if (!p) return;
    p->RandomOutfit();
    p->gameObject()->SetActive(true);
    if (p->vipPS) p->vipPS->SetActive(isVip);
    if (p->m_anim) p->m_anim->Rebind();
    if (p->faceUI) p->faceUI->Hide();
}

void ProxyFigureBody::WearWedding(int standIndex) {
    if (auto* p = proxy()) p->ChangeClothes(standIndex);
}

void ProxyFigureBody::ShowVoile(bool show) {
    if (auto* p = proxy()) p->ShowVoile(show);
}

void ProxyFigureBody::ShowFace(FaceType type) {
    if (auto* p = proxy()) p->ShowFace(type);
}

void ProxyFigureBody::SetVisible(bool visible) {
    if (auto* p = proxy()) p->gameObject()->SetActive(visible);
}

void ProxyFigureBody::Recycle() {
    if (auto* p = proxy()) p->Recycle();
}
