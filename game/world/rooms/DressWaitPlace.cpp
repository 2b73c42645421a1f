#include "world/rooms/DressWaitPlace.h"

#include "engine/scene/GameObject.h"

void DressWaitPlace::Reserve() {
    if (eng::GameObject* m = m_marker.Get()) m->SetActive(false);
}

void DressWaitPlace::Release() {
    if (eng::GameObject* m = m_marker.Get()) m->SetActive(true);
}

bool DressWaitPlace::Free() const {
    eng::GameObject* m = m_marker.Get();
    return m && m->activeSelf();
}
