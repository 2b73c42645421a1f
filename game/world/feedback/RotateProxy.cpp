/*
 * Turns the object by its speed times the elapsed time, which it reads from a looping tween; Awake
 * starts that tween and OnDestroy kills it.
 */
#include "world/feedback/RotateProxy.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void RotateProxy::Awake() {
    if (m_spin) return;
    // A one-second tween looping forever: the growth of its progress is the frame time.
    m_spin = eng::tw::Progress(
        [this](float e) {
            float d = e - m_last;
            // Progress has wrapped into the next loop: going from 0.98 to 0.01 gives -0.97, and
            // adding 1 restores the real step of 0.03 s.
            if (d < 0.0f) d += 1.0f;
            m_last = e;
            Step(d);
        },
        1.0f);
    m_spin->SetEase(eng::Ease::Linear).SetLoops(-1);
    if (gameObject()) m_spin->SetTarget(gameObject(), gameObject()->AliveToken());
}

void RotateProxy::OnDestroy() {
    if (m_spin) m_spin->Kill();
    m_spin.reset();
}

void RotateProxy::Step(float dt) {
    eng::GameObject* go = gameObject();
    // m_last has already moved on by now, so time spent disabled is dropped and not made up later.
    if (!go || !enabled() || !go->activeInHierarchy()) return;
    go->SetLocalEulerAngles(go->localEulerAngles() + speed * dt);
}

void RotateProxy::Configure(const nlohmann::json& s) {
    if (auto it = s.find("speed"); it != s.end() && it->is_array() && it->size() == 3)
        speed = {it->at(0).get<float>(), it->at(1).get<float>(), it->at(2).get<float>()};
}

void RotateProxy::CopyTo(eng::Component& target) const {
    if (auto* t = dynamic_cast<RotateProxy*>(&target)) t->speed = speed;
}
