#include "world/Eyes.h"

#include "core/CoDelegator.h"
#include "core/ToolMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

void Eyes::Begin() {
    if (m_started) return;
    m_started = true;
    eng::GameObject* eyes =
        gameObject()->name() == "eyes" ? gameObject() : gameObject()->FindDeep("eyes");
    if (!eyes) return;
    ani = eng::Handle<eng::Animator>(eyes->GetComponent<eng::Animator>());
    eyeL = eyes->Find("EyeL");
    eyeR = eyes->Find("EyeR");
    if (ani) CoDelegator::Instance().Coroutine(Blink(gameObject()->AliveToken(), this), "Eyes");
}

eng::Routine Eyes::Blink(std::weak_ptr<void> alive, Eyes* self) {
    while (!alive.expired()) {
        co_await eng::WaitSeconds(ToolMgr::Range(3, 5, RandomStream::Looks));
        // The object may have gone during the wait, so the token is checked again before self is
        // used.
        if (alive.expired()) break;
        self->ani->SetInteger("idleNum", ToolMgr::Range(2, 13, RandomStream::Looks));
        co_await eng::WaitSeconds(1.0);
        if (alive.expired()) break;
        self->ani->SetInteger("idleNum", 0);
    }
}
