#include "world/WaiterProxy.h"

#include "core/ObjectPool.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

void WaiterProxy::Init() {
    if (m_inited) return;
    m_inited = true;
    eng::GameObject* go = gameObject();
    if (eng::GameObject* a = go->Find("waiter"))
        m_anim = eng::Handle<eng::Animator>(a->GetComponent<eng::Animator>());
    if (eng::GameObject* p = go->Find("FX_waiter"))
        spawnPs = eng::Handle<eng::ParticleSystem>(p->GetComponent<eng::ParticleSystem>());
    imgTR = std::make_unique<ProgressSlider>(go->Find("progressUI"));
    imgTR->Show(false);
}

void WaiterProxy::SetData(const Spot& spawnTr) {
    eng::GameObject* go = gameObject();
    go->SetPosition(spawnTr.position);
    go->SetRotation(spawnTr.rotation);
    if (m_anim) m_anim->SetBool("Idle", true);
    if (imgTR) imgTR->Show(false);
    if (spawnPs) spawnPs->Play();
}

void WaiterProxy::Recycle() {
    if (imgTR) imgTR->Show(false);
    ObjectPool::Instance().Recycle(gameObject(), true);
}
