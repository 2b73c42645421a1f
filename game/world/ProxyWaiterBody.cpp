/*
 * Passes a receptionist's idle flag, bar and recycling on to the pooled object. The handle may be
 * empty from the start, as ReceptionArea::CreateWaiter passes null when the pool yields nothing,
 * so proxy() is checked in each method.
 */
#include "world/ProxyWaiterBody.h"

#include "engine/anim/Animator.h"
#include "world/WaiterProxy.h"

ProxyWaiterBody::ProxyWaiterBody(WaiterProxy* proxy) : m_proxy(proxy) {}

glm::vec3 ProxyWaiterBody::Position() const {
    auto* p = proxy();
    return p ? p->gameObject()->position() : glm::vec3(0.0f);
}

void ProxyWaiterBody::SetIdle(bool idle) {
    auto* p = proxy();
    if (p && p->m_anim) p->m_anim->SetBool("Idle", idle);
}

void ProxyWaiterBody::ShowBar(bool show) {
    auto* p = proxy();
    if (p && p->imgTR) p->imgTR->Show(show);
}

void ProxyWaiterBody::SetBar(float fill) {
    auto* p = proxy();
    if (p && p->imgTR) p->imgTR->SetSlider(fill);
}

void ProxyWaiterBody::Recycle() {
    if (auto* p = proxy()) p->Recycle();
}
