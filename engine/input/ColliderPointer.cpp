#include "engine/input/ColliderPointer.h"

#include "engine/base/Guard.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace eng {

GameObject* ColliderPointer::HitAt(glm::vec2 screen, int layerMask) {
    auto ray = Engine::Get().System<InputSystem>().PointerRay(screen);
    if (!ray) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(Engine::Get().GetScene(), *ray, hit, Physics::Infinity, layerMask))
        return nullptr;
    return hit.gameObject;
}

ColliderPointerHandler* ColliderPointer::HandlerFor(GameObject* obj) {
    for (GameObject* o = obj; o; o = o->parent())
        for (Component* c : o->components())
            if (auto* h = dynamic_cast<ColliderPointerHandler*>(c)) return h;
    return nullptr;
}

int ColliderPointer::AddListener(Listener l) {
    const int id = m_nextId++;
    m_listeners.emplace_back(id, std::move(l));
    return id;
}

void ColliderPointer::RemoveListener(int id) {
    std::erase_if(m_listeners, [id](auto& p) { return p.first == id; });
}

void ColliderPointer::Notify(ColliderPhase phase, const ColliderPointerEvent& e) {
    // A listener may add or remove listeners: walk a copy.
    const auto listeners = m_listeners;
    for (const auto& entry : listeners) {
        const Listener& l = entry.second;
        Guard::Run("collider pointer listener", [&] { l(phase, e); });
    }
}

void ColliderPointer::Update(const FrameTime&) {
    auto& input = Engine::Get().System<InputSystem>();
    const Touch* t = input.FindTouch(0);
    if (!t) return;
    if (t->phase == TouchPhase::Began) {
        ColliderPointerEvent e;
        e.position = e.pressPosition = t->position;
        e.hit = HitAt(t->position);
        // An element of the screen interface over the point takes the press (a window's
        // button, a guide's cover): the in-world button below it must not hear it as well.
        // Listeners still hear what lies below and decide for themselves.
        auto* ui = Engine::Get().FindSystem<ui::UiSystem>();
        const bool covered = e.hit && ui && ui->Raycast(t->position);
        m_pressed = e.hit && !covered ? e.hit->handle() : ObjectHandle();
        m_pressPos = t->position;
        if (ColliderPointerHandler* h = covered ? nullptr : HandlerFor(e.hit))
            Guard::Run("collider down", [&] { h->OnColliderDown(e); });
        Notify(ColliderPhase::Down, e);
    } else if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
        ColliderPointerEvent e;
        e.position = t->position;
        e.pressPosition = m_pressPos;
        GameObject* pressed = m_pressed.Get();
        m_pressed.Reset();
        // A cancelled press (focus lost) ends without a click.
        const bool canceled = t->phase == TouchPhase::Canceled;
        e.hit = canceled ? nullptr : HitAt(t->position);
        if (ColliderPointerHandler* h = HandlerFor(pressed)) {
            Guard::Run("collider up", [&] { h->OnColliderUp(e); });
            // Up may have destroyed the object; the handle tells.
            if (!canceled && e.hit && e.hit == pressed && !pressed->destroyed())
                Guard::Run("collider click", [&] { h->OnColliderClick(e); });
        }
        Notify(ColliderPhase::Up, e);
    }
}

}  // namespace eng
