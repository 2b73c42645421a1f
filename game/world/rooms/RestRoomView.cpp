#include "world/rooms/RestRoomView.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "economy/FloorInfo.h"
#include "economy/RestRoomInfo.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "world/floors/FloorView.h"
#include "world/floors/PhotographerProxy.h"

void RestRoomView::Init(int index) {
    BaseRoomView::Init(index);
    if (m_inited) return;
    m_inited = true;
    BuildUI = std::make_unique<::BuildUI>(LockUIObj());
    aiParent = HandleOf(gameObject()->Find("Root/aiParent"));
    if (!aiParent) eng::Log::Warning("area {}: missing child Root/aiParent", gameObject()->Path());
    for (eng::GameObject* c : ChildrenOf("Root/Chair")) {
        chairList.emplace_back(c);
        c->SetActive(false);
    }
}

BaseAreaInfo* RestRoomView::AreaInfo() const {
    return RestRoomInfo;
}

void RestRoomView::SetData(SampleView::FactoryView* view, ::RestRoomInfo* info) {
    NewGeneration();
    FactoryView = view;
    RestRoomInfo = info;
    ShowBound(AreaType::RestRoom);
}

void RestRoomView::Refresh(int index) {
    if (BuildUI) BuildUI->Refresh();
    Hire();
    if (index == 0) PlayUpgradeFx();
}

// Only adds staff: a lower level changes aiCount but sends nobody away. With two photographers
// present and level 3, GetAI(0) and GetAI(1) return the existing ones and GetAI(2) makes the
// third.
void RestRoomView::Hire() {
    if (!RestRoomInfo) return;
    const RestRoomData* hire = RestRoomInfo->GetData(RestRoomType::Hire);
    if (!hire) return;
    aiCount = ClampCount(hire->Lv(), ChairCount(), "photographers (chairs)");
    for (int i = 0; i < aiCount; ++i)
        GetAI(i);
}

PhotographerProxy* RestRoomView::GetAI(int index) {
    if (index < AICount()) return aiList[static_cast<size_t>(index)].Get();
    if (index >= ChairCount()) return nullptr;
    eng::GameObject* obj =
        ObjectPool::Instance().Get("Character", "Char_cameraman", aiParent.Get(), false);
    if (!obj) return nullptr;  // logged by the pool
    PhotographerProxy* p = obj->GetComponent<PhotographerProxy>();
    if (!p) p = obj->AddComponent<PhotographerProxy>();
    p->Init();
    p->SetData(this, chairList[static_cast<size_t>(AICount())].Get());
    aiList.emplace_back(p);
    return p;
}

void RestRoomView::OnUpdate(float dt) {
    // A locked or unbound lounge has no staff at work.
    if (State != ItemState::InUse || !RestRoomInfo) return;
    m_walk.assign(aiList.rbegin(), aiList.rend());
    const uint32_t gen = generation();
    for (size_t i = 0; i < m_walk.size(); ++i) {
        // The lounge may be cleared by what a photographer starts.
        if (gen != generation()) break;
        PhotographerProxy* p = m_walk[i].Get();
        if (p && std::find(aiList.begin(), aiList.end(), m_walk[i]) != aiList.end())
            p->OnUpdate(dt);
    }
}

// Searches the sibling PhotographArea under the same parent. The lowest Index wins whatever the
// child order: with floors 5 and 2 both waiting, 2 is returned.
FloorView* RestRoomView::GetNeedPhotoFloor() const {
    eng::GameObject* shop = gameObject()->parent();
    eng::GameObject* area = shop ? shop->Find("PhotographArea") : nullptr;
    if (!area) return nullptr;
    FloorView* best = nullptr;
    for (eng::GameObject* c : area->children()) {
        FloorView* f = c->GetComponent<FloorView>();
        if (!f || !f->FloorInfo || !f->IsUnlockedFloor() || !f->IsNeedPhotographer()) continue;
        if (!best || f->FloorInfo->Index < best->FloorInfo->Index) best = f;
    }
    return best;
}

void RestRoomView::ClearData() {
    NewGeneration();
    RestRoomInfo = nullptr;
    InUse = false;
    for (auto& h : aiList)
        if (PhotographerProxy* p = h.Get()) p->Recycle();
    aiList.clear();
    m_walk.clear();
    aiCount = 0;
    for (auto& c : chairList)
        if (eng::GameObject* o = c.Get()) o->SetActive(false);
    HideUnbound();
}
