#include "world/rooms/DressView.h"

#include "economy/DressInfo.h"
#include "engine/scene/GameObject.h"
#include "world/rooms/DressRoomView.h"

DressView::DressView(eng::GameObject* item, int index) : Index(index), m_item(item) {
    if (!item) return;
    if (eng::GameObject* step = item->Find("step"))
        for (eng::GameObject* c : step->children())
            chassisList.emplace_back(c);
}

void DressView::SetData(DressRoomView* room) {
    areaView = room;
}

void DressView::Lay(bool shown, int rank) {
    eng::GameObject* go = m_item.Get();
    if (!go) return;
    go->SetActive(shown);
    // Bases are matched to ranks from 1: rank 2 shows the base at index 1. A rank of 0 or beyond
    // the last base shows none.
    for (size_t i = 0; i < chassisList.size(); ++i)
        if (eng::GameObject* c = chassisList[i].Get())
            c->SetActive(static_cast<int>(i) + 1 == rank);
}

Payment DressView::Done(const glm::vec3& at) {
    if (!areaView || !areaView->DressInfo) return {};
    const ::DressInfo& info = *areaView->DressInfo;
    const Payment paid = PayService(info.AreaType, info.Gain, false);
    areaView->ShowFlyCash(paid, at, false);
    return paid;
}

float DressView::Pace() const {
    return areaView ? areaView->ChangingSpeed : 1.0f;
}

glm::vec3 DressView::Position() const {
    eng::GameObject* go = m_item.Get();
    return go ? go->position() : glm::vec3(0.0f);
}

// The stand's local +Z axis in world space, or plain +Z when its object is gone.
glm::vec3 DressView::Forward() const {
    eng::GameObject* go = m_item.Get();
    return go ? go->rotation() * glm::vec3(0, 0, 1) : glm::vec3(0, 0, 1);
}
