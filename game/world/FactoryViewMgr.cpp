/*
 * Keeps one shop on screen and passes the model's messages on to its view. Init binds the current
 * shop and then subscribes; after that a shop change runs through ChangeFactor into CreateView,
 * which reuses a view of the same parity or builds one on a pooled scene, while unlock, upgrade
 * and UI messages refresh the current view. factoryViewDic owns the views and currentFactoryView
 * only points into it. lastFactoryInfo holds the model bound last, so that the same shop is not
 * bound twice in a row.
 */
#include "world/FactoryViewMgr.h"

#include "core/ObjectPool.h"
#include "core/Send.h"
#include "core/SubscriptionSet.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "world/ReceptionArea.h"
#include "world/WorldCheats.h"
#include "world/WorldStats.h"

namespace SampleView {

void FactoryViewMgr::Init() {
    InitFactory();
    InitMsg();
}

void FactoryViewMgr::InitMsg() {
    m_msgs.Add<&FactoryViewMgr::OnFactoryChange>(SendType::FactoryChange, this);
    m_msgs.Add<&FactoryViewMgr::OnFactoryRefresh>(SendType::FactoryRefresh, this);
    m_msgs.Add<&FactoryViewMgr::OnWorldChange>(SendType::WorldChange, this);
    m_msgs.Add<&FactoryViewMgr::OnRoomUnlock>(SendType::RoomUnlock, this);
    // UnlockAllView can share the handler of RoomUnlock because that handler ignores the payload
    // and refreshes the rooms of the current view.
    m_msgs.Add<&FactoryViewMgr::OnRoomUnlock>(SendType::UnlockAllView, this);
    m_msgs.Add<&FactoryViewMgr::OnRoomUpgrade>(SendType::RoomUpgrade, this);
    m_msgs.Add<&FactoryViewMgr::OnRefreshUI>(SendType::RefreshRoomArea, this);
    m_msgs.Add<&FactoryViewMgr::OnRefreshUI>(SendType::ResearchUnlock, this);
    m_msgs.Add<&FactoryViewMgr::OnCheckUnlockTime>(SendType::CheckUnlockTimeChange, this);
}

void FactoryViewMgr::ClearMsg() {
    m_msgs.Clear();
}

void FactoryViewMgr::Update(float dt) {
    // Time is counted even while no shop is bound.
    WorldStats::Instance().AddSeconds(dt);
    // Only a bound view has a shop to run.
    if (currentFactoryView && currentFactoryView->State == ItemState::InUse)
        currentFactoryView->Update(dt);
    WorldCheats::Instance().Update();
}

// Returns null both when the shop is the one bound last and when its scene cannot be obtained, so
// a caller must keep its present view on null.
FactoryView* FactoryViewMgr::CreateView(FactoryInfo* info, int factoryID, bool isShowAnim,
                                        bool isRight, const std::function<void()>& action) {
    if (!info || info == lastFactoryInfo) return nullptr;
    FactoryView* view = nullptr;
    // Parity picks the view: shop 3 reuses the one showing shop 1, as both leave 1 modulo 2, while
    // shop 2 needs the other. A view without a model or a scene object is passed over.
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
        // The key is the shop the view was built for and does not follow reuse: a view built for
        // shop 1 stays under 1 while it shows shop 3. Look views up by their FactoryInfo, as the
        // loop above does.
        factoryViewDic[info->FactoryID] = std::move(v);
    }
    // Set only once a view exists, so a shop whose scene could not be obtained can be asked for
    // again.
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
    // Null also covers the shop that is bound already, so currentFactoryView is left as it is.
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
    // CreateView clears only the view it reuses. Going from shop 2 to shop 3 takes a different
    // view, so the old one has to be cleared here.
    if (currentFactoryView) currentFactoryView->ClearData();
    // The fourth argument is true when the id grows, as from 2 to 3; curId is therefore read
    // before SetCurFactoryID overwrites it.
    FactoryView* v =
        CreateView(info, info->FactoryID, false, curId < factoryID, [this] { inChange = false; });
    if (v) {
        currentFactoryView = v;
        shops.SetCurFactoryID(info->FactoryID);
    } else {
        // No view received the callback that ends the change, so the flag is dropped here.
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
    // Reset as well, so that with no current shop to bind, Update and the handlers find null and
    // do nothing.
    currentFactoryView = nullptr;
    InitFactory();
}

void FactoryViewMgr::OnRoomUnlock(const Payload&) {
    if (currentFactoryView) currentFactoryView->RefreshRoomUnlock();
}

void FactoryViewMgr::OnRoomUpgrade(const Payload& p) {
    if (!currentFactoryView || p.empty()) return;
    const AreaType type = p[0].AsEnum<AreaType>();
    // A message that carries only the area type stands for index 0.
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
