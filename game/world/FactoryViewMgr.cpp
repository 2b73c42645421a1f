#include "world/FactoryViewMgr.h"

#include "core/ObjectPool.h"
#include "core/Send.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/host/Log.h"
#include "world/ReceptionArea.h"

namespace SampleView {

void FactoryViewMgr::Init() {
    InitFactory();
    InitMsg();
}

void FactoryViewMgr::InitMsg() {
    if (m_subscribed) return;
    m_subscribed = true;
    Send::RegisterMsg<&FactoryViewMgr::OnFactoryChange>(SendType::FactoryChange, this);
    Send::RegisterMsg<&FactoryViewMgr::OnFactoryRefresh>(SendType::FactoryRefresh, this);
    Send::RegisterMsg<&FactoryViewMgr::OnWorldChange>(SendType::WorldChange, this);
    Send::RegisterMsg<&FactoryViewMgr::OnRoomUnlock>(SendType::RoomUnlock, this);
    Send::RegisterMsg<&FactoryViewMgr::OnRoomUnlock>(SendType::UnlockAllView, this);
    Send::RegisterMsg<&FactoryViewMgr::OnRoomUpgrade>(SendType::RoomUpgrade, this);
    Send::RegisterMsg<&FactoryViewMgr::OnRefreshUI>(SendType::RefreshRoomArea, this);
    Send::RegisterMsg<&FactoryViewMgr::OnRefreshUI>(SendType::ResearchUnlock, this);
    Send::RegisterMsg<&FactoryViewMgr::OnCheckUnlockTime>(SendType::CheckUnlockTimeChange, this);
}

void FactoryViewMgr::ClearMsg() {
    if (!m_subscribed) return;
    m_subscribed = false;
    Send::UnregisterMsg<&FactoryViewMgr::OnFactoryChange>(SendType::FactoryChange, this);
    Send::UnregisterMsg<&FactoryViewMgr::OnFactoryRefresh>(SendType::FactoryRefresh, this);
    Send::UnregisterMsg<&FactoryViewMgr::OnWorldChange>(SendType::WorldChange, this);
    Send::UnregisterMsg<&FactoryViewMgr::OnRoomUnlock>(SendType::RoomUnlock, this);
    Send::UnregisterMsg<&FactoryViewMgr::OnRoomUnlock>(SendType::UnlockAllView, this);
    Send::UnregisterMsg<&FactoryViewMgr::OnRoomUpgrade>(SendType::RoomUpgrade, this);
    Send::UnregisterMsg<&FactoryViewMgr::OnRefreshUI>(SendType::RefreshRoomArea, this);
    Send::UnregisterMsg<&FactoryViewMgr::OnRefreshUI>(SendType::ResearchUnlock, this);
    Send::UnregisterMsg<&FactoryViewMgr::OnCheckUnlockTime>(SendType::CheckUnlockTimeChange, this);
}

void FactoryViewMgr::Update(float dt) {
    // Only a bound view has a shop to run.
    if (currentFactoryView && currentFactoryView->State == ItemState::InUse)
        currentFactoryView->Update(dt);
}

FactoryView* FactoryViewMgr::CreateView(FactoryInfo* info, int factoryID, bool isShowAnim,
                                        bool isRight, std::function<void()> action) {
    if (!info || info == lastFactoryInfo) return nullptr;
    FactoryView* view = nullptr;
    for (auto& [id, v] : factoryViewDic)
        if (v->FactoryInfo && (v->FactoryInfo->FactoryID % 2) == (factoryID % 2) && v->ItemGO()) {
            view = v.get();
            break;
        }
    if (!view) {
        const std::string prefab = info->RefFactory ? info->RefFactory->PrefabName : std::string();
        eng::GameObject* obj =
            prefab.empty() ? nullptr : ObjectPool::Instance().Get("Factory", prefab, false);
        if (!obj) {
            eng::Log::Error("shop {}: no scene \"{}\"; nothing is shown", factoryID, prefab);
            return nullptr;
        }
        auto v = std::make_unique<FactoryView>(obj);
        view = v.get();
        factoryViewDic[info->FactoryID] = std::move(v);
    }
    lastFactoryInfo = info;
    // A reused view still bound to its last shop lets it go first.
    if (view->State == ItemState::InUse) view->ClearData();
    view->SetData(info, isShowAnim, isRight, std::move(action));
    return view;
}

void FactoryViewMgr::InitFactory() {
    FactoryMgr& shops = FactoryMgr::Instance();
    FactoryInfo* cur = shops.GetCurrentFactory();
    if (!cur) return;
    if (FactoryView* v = CreateView(cur, shops.CurFactoryID(), false, false, nullptr))
        currentFactoryView = v;
}

void FactoryViewMgr::ChangeFactor(int factoryID) {
    FactoryMgr& shops = FactoryMgr::Instance();
    FactoryInfo* info = shops.GetFacotryInfoFromID(factoryID);
    if (!info) {
        eng::Log::Warning("FactoryChange to shop {}, which does not exist; ignored", factoryID);
        return;
    }
    // The shop on screen already: clearing it would leave an empty studio.
    if (currentFactoryView && currentFactoryView->State == ItemState::InUse &&
        currentFactoryView->FactoryInfo == info) {
        eng::Log::Info("FactoryChange to shop {}, which is shown already; ignored", factoryID);
        return;
    }
    inChange = true;
    const int curId = shops.CurFactoryID();
    if (currentFactoryView) currentFactoryView->ClearData();
    FactoryView* v =
        CreateView(info, info->FactoryID, false, curId < factoryID, [this] { inChange = false; });
    if (v) {
        currentFactoryView = v;
        shops.SetCurFactoryID(info->FactoryID);
    } else {
        inChange = false;
    }
}

ReceptionArea* FactoryViewMgr::GetReceptionArea() const {
    return currentFactoryView ? currentFactoryView->GetReceptionArea() : nullptr;
}

void FactoryViewMgr::OnFactoryChange(const Payload& p) {
    if (p.empty()) {
        eng::Log::Warning("FactoryChange without a shop id; ignored");
        return;
    }
    ChangeFactor(p[0].AsInt());
}

void FactoryViewMgr::OnFactoryRefresh(const Payload&) {
    InitFactory();
    // Markers and arrows were computed for the shop shown before.
    if (currentFactoryView) currentFactoryView->RefreshUI();
    if (ReceptionArea* r = GetReceptionArea()) r->RefreshArrow();
}

void FactoryViewMgr::OnWorldChange(const Payload&) {
    for (auto& [id, v] : factoryViewDic)
        v->ClearData();
    // Every view is empty now: the current shop must be bound again.
    lastFactoryInfo = nullptr;
    currentFactoryView = nullptr;
    InitFactory();
}

void FactoryViewMgr::OnRoomUnlock(const Payload&) {
    if (currentFactoryView) currentFactoryView->RefreshRoomUnlock();
}

void FactoryViewMgr::OnRoomUpgrade(const Payload& p) {
    if (!currentFactoryView || p.empty()) return;
    const AreaType type = p[0].AsEnum<AreaType>();
    const int index = p.size() > 1 ? p[1].AsInt() : 0;
    currentFactoryView->RefreshRoomUpgrade(type, index);
}

void FactoryViewMgr::OnRefreshUI(const Payload&) {
    if (currentFactoryView) currentFactoryView->RefreshUI();
}

void FactoryViewMgr::OnCheckUnlockTime(const Payload&) {
    if (currentFactoryView) currentFactoryView->RefreshUnlock();
}

}  // namespace SampleView
