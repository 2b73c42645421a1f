#include "world/rooms/DressWaitPlace.h"

#include "engine/scene/GameObject.h"

void DressWaitPlace::Reserve() {
    if (eng::GameObject* m = m_marker.Get()) m->SetActive(false);
}

void DressWaitPlace::Release() {
    if (eng::GameObject* m = m_marker.Get()) m->SetActive(true);
}

Spot DressWaitPlace::StandSpot() const {
    eng::GameObject* m = m_marker.Get();
    return m ? Spot::At(m->position(), m->rotation()) : Spot{};
}

bool DressWaitPlace::Free() const {
    eng::GameObject* m = m_marker.Get();
    return m && m->activeSelf();
}
