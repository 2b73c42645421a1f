#include "world/FactoryView.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "core/ToolMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "missions/TutorialMgr.h"
#include "world/FigureProxy.h"
#include "world/ProxyFigureBody.h"
#include "world/ReceptionArea.h"
#include "world/floors/FloorView.h"
#include "world/journey/Couple.h"
#include "world/rooms/DiningRoomView.h"
#include "world/rooms/DiningTableView.h"
#include "world/rooms/DressRoomView.h"
#include "world/rooms/DressView.h"
#include "world/rooms/MakeUpRoomView.h"
#include "world/rooms/MakeUpView.h"
#include "world/rooms/RestRoomView.h"
#include "world/rooms/VaultRoomView.h"

namespace SampleView {

// Returns the view on the child at path, adding the component only if it is not there yet, so a
// scene object used before does not get a second one. Null when the object or the child is
// missing.
template <typename T>
T* FactoryView::AddView(const char* path) {
    eng::GameObject* go = m_item.Get();
    eng::GameObject* area = go ? go->Find(path) : nullptr;
    if (!area) return nullptr;
    T* v = area->GetComponent<T>();
    return v ? v : area->AddComponent<T>();
}

FactoryView::FactoryView(eng::GameObject* itemGO) : m_item(itemGO) {
    if (!itemGO) return;
    // A missing area is only reported; its handle stays empty and the later calls pass over it.
    for (const eng::BoundChild& c : kChildren)
        if (!itemGO->Find(c.path))
            eng::Log::Error("shop scene {}: missing child {}; that area is left out",
                            itemGO->name(), c.path);
    if (eng::GameObject* floors = itemGO->Find("PhotographArea")) {
        int index = 0;
        for (eng::GameObject* c : floors->children()) {
            // Only the studios are numbered: children PhotoStudio_1, Lamp, PhotoStudio_2 give
            // indices 0 and 1. BindFloors matches these numbers with the Index of the data's
            // floors.
            if (c->name().find("PhotoStudio_") == std::string::npos) continue;
            FloorView* f = c->GetComponent<FloorView>();
            if (!f) f = c->AddComponent<FloorView>();
            f->Init(index++);
            floorViewList.emplace_back(f);
        }
    }
    if (auto* v = AddView<MakeUpRoomView>("MakeupArea/PowderRoom_1")) {
        v->Init(0);
        makeupRoomView = eng::Handle<MakeUpRoomView>(v);
    }
    if (auto* v = AddView<RestRoomView>("RestRoom")) {
        v->Init(0);
        restRoomView = eng::Handle<RestRoomView>(v);
    }
    if (auto* v = AddView<VaultRoomView>("OfficeRoom")) {
        v->Init(0);
        vaultRoomView = eng::Handle<VaultRoomView>(v);
    }
    if (auto* v = AddView<DiningRoomView>("DiningRoom")) {
        v->Init(0);
        diningRoomView = eng::Handle<DiningRoomView>(v);
    }
    if (eng::GameObject* clothing = itemGO->Find("ClothingArea")) {
        int index = 0;
        // Every child counts here, and its position decides its use: the first becomes the bride's
        // dress room and the second the groom's (see GetDressViewWithSex).
        for (eng::GameObject* c : clothing->children()) {
            DressRoomView* d = c->GetComponent<DressRoomView>();
            if (!d) d = c->AddComponent<DressRoomView>();
            d->Init(index++);
            dressRoomViewList.emplace_back(d);
        }
        if (dressRoomViewList.size() < 2)
            eng::Log::Error("shop scene {}: {} dress rooms under ClothingArea, 2 needed",
                            itemGO->name(), dressRoomViewList.size());
    }
    if (auto* r = AddView<ReceptionArea>("ReceptionArea")) {
        r->Init(0, *this);
        m_reception = eng::Handle<ReceptionArea>(r);
    }
}

FactoryView::~FactoryView() {
    if (State == ItemState::InUse) ClearData();
}

void FactoryView::SetData(::FactoryInfo* info, bool, bool, const std::function<void()>& action) {
    // Stored even when the scene object or the info is missing, but then no view gets data and
    // action is not called.
    FactoryInfo = info;
    State = ItemState::InUse;
    eng::GameObject* go = m_item.Get();
    if (!go || !info) return;
    // Shown at the origin: every spot below is read in place.
    go->SetPosition(glm::vec3(0.0f));
    go->SetActive(true);
    // The key of a dress area is its position in dressRoomViewList; a key outside the list is
    // reported and the other areas still get their data.
    for (const auto& [k, dress] : info->DressDic()) {
        if (k < 0 || k >= static_cast<int>(dressRoomViewList.size())) {
            eng::Log::Error("shop {}: dress area {} has no dress room in the scene",
                            info->FactoryID, k);
            continue;
        }
        if (DressRoomView* d = dressRoomViewList[static_cast<size_t>(k)].Get())
            d->SetData(this, dress.get());
    }
    BindFloors();
    if (auto* v = makeupRoomView.Get()) v->SetData(this, info->makeupRoomInfo.get());
    if (auto* v = restRoomView.Get()) v->SetData(this, info->restRoomInfo.get());
    if (auto* v = vaultRoomView.Get()) v->SetData(this, info->vaultRoomInfo.get());
    if (auto* v = diningRoomView.Get()) v->SetData(this, info->diningRoomInfo.get());
    if (auto* r = m_reception.Get()) r->SetData(info);
    // Runs last, so it finds all areas already holding their data.
    if (action) action();
}

// Gives each floor of the data its scene view. It can be called again at any time after SetData:
// floors already bound are only refreshed, and floors added since then are bound.
void FactoryView::BindFloors() {
    if (!FactoryInfo) return;
    for (const auto& [id, floor] : FactoryInfo->FloorDic()) {
        if (!floor) continue;
        auto bound = floorViewDic.find(floor->Index);
        if (bound != floorViewDic.end()) {
            if (FloorView* f = bound->second.Get()) f->RefreshUnlock(false);
            continue;
        }
        auto it =
            std::find_if(floorViewList.begin(), floorViewList.end(),
                         [index = floor->Index](auto& h) { return h.Get() && h->Index == index; });
        if (it == floorViewList.end()) {
            const std::string key =
                std::to_string(FactoryInfo->FactoryID) + ":" + std::to_string(floor->Index) + ";";
            if (m_warned.find(key) == std::string::npos) {
                m_warned += key;
                eng::Log::Warning("shop {}: floor {} has no scene floor; it gets no view",
                                  FactoryInfo->FactoryID, floor->Index);
            }
            continue;
        }
        // Copied before the erase, which makes the iterator invalid.
        eng::Handle<FloorView> h = *it;
        floorViewList.erase(it);
        // Entered in the map before SetData, so a lookup by index made from there already finds
        // the view.
        floorViewDic[floor->Index] = h;
        m_bindOrder.push_back(floor->Index);
        h->SetData(this, floor.get());
    }
}

// Undoes SetData: the views drop their data and the scene object is hidden, but the views
// themselves stay for the next shop.
void FactoryView::ClearData() {
    State = ItemState::None;
    // Bound floors go back to the waiting list, otherwise the next BindFloors would find no views
    // for them. The search keeps a handle from being listed twice.
    for (auto& [index, h] : floorViewDic)
        if (std::find(floorViewList.begin(), floorViewList.end(), h) == floorViewList.end())
            floorViewList.push_back(h);
    floorViewDic.clear();
    m_bindOrder.clear();
    // The list now holds the bound and the unclaimed floor views alike, so this clears both.
    for (auto& h : floorViewList)
        if (FloorView* f = h.Get()) f->ClearData();
    for (auto& h : dressRoomViewList)
        if (DressRoomView* d = h.Get()) d->ClearData();
    if (auto* v = makeupRoomView.Get()) v->ClearData();
    if (auto* v = restRoomView.Get()) v->ClearData();
    if (auto* v = vaultRoomView.Get()) v->ClearData();
    if (auto* v = diningRoomView.Get()) v->ClearData();
    if (auto* r = m_reception.Get()) r->ClearData();
    if (eng::GameObject* go = m_item.Get()) go->SetActive(false);
}

// Passes the frame time to the reception and the rest room while the shop is in use; the other
// views are not ticked from here.
void FactoryView::Update(float dt) {
    if (State != ItemState::InUse || !m_item) return;
    if (auto* r = m_reception.Get()) r->OnUpdate(dt);
    if (auto* v = restRoomView.Get()) v->OnUpdate(dt);
}

std::vector<BaseRoomView*> FactoryView::BuiltRooms() const {
    std::vector<BaseRoomView*> out;
    for (BaseRoomView* v : std::initializer_list<BaseRoomView*>{
             makeupRoomView.Get(), restRoomView.Get(), vaultRoomView.Get(), diningRoomView.Get()})
        if (v) out.push_back(v);
    return out;
}

void FactoryView::RefreshRoomUnlock() {
    BindFloors();
    for (BaseRoomView* v : BuiltRooms())
        v->RefreshUnlock(false);
}

void FactoryView::RefreshUI() {
    for (FloorView* f : BoundFloors())
        f->RefreshUI();
    for (BaseRoomView* v : BuiltRooms())
        v->RefreshUI();
}

void FactoryView::RefreshUnlock() {
    for (FloorView* f : BoundFloors())
        f->RefreshWaitCutDown();
    for (BaseRoomView* v : BuiltRooms())
        v->RefreshWaitCutDown();
}

// Sends an upgrade to the views of its area. Wedding means the bride's dress room and BusinessSuit
// the groom's; areas without a case are ignored.
void FactoryView::RefreshRoomUpgrade(AreaType areaType, int index) {
    switch (areaType) {
        case AreaType::Reception:
            if (auto* r = m_reception.Get()) r->Refresh(index);
            break;
        case AreaType::Wedding:
            if (auto* d = GetDressViewWithSex(true)) d->Refresh(index);
            break;
        case AreaType::BusinessSuit:
            if (auto* d = GetDressViewWithSex(false)) d->Refresh(index);
            break;
        case AreaType::PhotoStudio:
        case AreaType::OutdoorPhotoStudio:
            // index does not choose a floor here: it is passed on to every open floor that has a
            // view.
            RefreshFloor(index);
            break;
        case AreaType::MakeUpRoom:
            if (auto* v = makeupRoomView.Get()) v->Refresh(index);
            break;
        case AreaType::RestRoom:
            if (auto* v = restRoomView.Get()) v->Refresh(index);
            break;
        case AreaType::DiningRoom:
            if (auto* v = diningRoomView.Get()) v->Refresh(index);
            break;
        case AreaType::Vault:
            if (auto* v = vaultRoomView.Get()) v->Refresh(index);
            break;
        default:
            break;
    }
}

void FactoryView::RefreshFloor(int index) {
    if (!FactoryInfo) return;
    // Open means ranked: a floor in its rank-up countdown is still open.
    for (const auto& [id, floor] : FactoryInfo->FloorDic())
        if (floor && floor->IsUnlock())
            if (FloorView* f = GetFloorViewWithIndex(floor->Index)) f->Refresh(index);
}

void FactoryView::RefreshDress(bool isFemale) {
    if (auto* d = GetDressViewWithSex(isFemale)) d->Refresh(-1);
}

// --- lookups --------------------------------------------------------------------------------

std::vector<FloorView*> FactoryView::BoundFloors() const {
    // Built in binding order, leaving out views that are gone, so callers can use each entry
    // without a test.
    std::vector<FloorView*> out;
    for (int index : m_bindOrder)
        if (FloorView* f = GetFloorViewWithIndex(index)) out.push_back(f);
    return out;
}

// Null both for an index that was never bound and for a bound view that has since gone.
FloorView* FactoryView::GetFloorViewWithIndex(int index) const {
    auto it = floorViewDic.find(index);
    return it == floorViewDic.end() ? nullptr : it->second.Get();
}

FloorView* FactoryView::GetFloorViewWithInfo(const FloorInfo* floor) const {
    return floor ? GetFloorViewWithIndex(floor->Index) : nullptr;
}

// Finds a floor that is unlocked and not in use. It does not reserve it; CustomerView::SetFloor
// does that with SetFloorInUse.
FloorView* FactoryView::GetCanUseFloorView() const {
    // The floor bound last (the highest) is offered first.
    for (size_t i = m_bindOrder.size(); i-- > 0;) {
        // i is tested before it is lowered, so three floors are visited as 2, 1, 0 and an empty
        // list is not entered.
        FloorView* f = GetFloorViewWithIndex(m_bindOrder[i]);
        if (f && f->FloorInfo && f->FloorInfo->IsUnlock() && !f->InUse) return f;
    }
    return nullptr;
}

// Searches in the opposite direction to GetCanUseFloorView: the floor bound first gets its
// photographer first.
FloorView* FactoryView::GetNeedPhotoFloor() const {
    for (int index : m_bindOrder) {
        FloorView* f = GetFloorViewWithIndex(index);
        if (f && f->FloorInfo && f->FloorInfo->IsUnlock() && f->IsNeedPhotographer()) return f;
    }
    return nullptr;
}

FloorView* FactoryView::GetLastFloor(bool isUnlock) const {
    return FactoryInfo ? GetFloorViewWithInfo(FactoryInfo->GetLastFloor(isUnlock)) : nullptr;
}

MakeUpRoomView* FactoryView::GetMakeUpRoom() const {
    return makeupRoomView.Get();
}
RestRoomView* FactoryView::GetRestRoom() const {
    return restRoomView.Get();
}
VaultRoomView* FactoryView::GetVaultRoom() const {
    return vaultRoomView.Get();
}
DiningRoomView* FactoryView::GetDiningRoom() const {
    return diningRoomView.Get();
}
ReceptionArea* FactoryView::GetReceptionArea() const {
    return m_reception.Get();
}

DressRoomView* FactoryView::GetDressViewWithSex(bool isFemale) const {
    // Relies on the order of the children under ClothingArea; with only one dress room the groom
    // gets null.
    const size_t i = isFemale ? 0 : 1;
    return i < dressRoomViewList.size() ? dressRoomViewList[i].Get() : nullptr;
}

DressRoomView* FactoryView::GetDressViewWithInfo(const DressInfo* dress) const {
    if (!dress) return nullptr;
    // Wedding is the bride's area; any other area type counts as the groom's.
    return GetDressViewWithSex(dress->AreaType == AreaType::Wedding);
}

// --- the couples' questions ----------------------------------------------------------------

ServicePlace* FactoryView::FreePlace(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::Floor:
            return GetCanUseFloorView();
        case PlaceKind::MakeUp: {
            MakeUpRoomView* room = makeupRoomView.Get();
            return room ? room->GetCanUseMakeUp() : nullptr;
        }
        case PlaceKind::Table: {
            DiningRoomView* room = diningRoomView.Get();
            return room ? room->GetCanUseDiningTable() : nullptr;
        }
        case PlaceKind::BrideStand:
        case PlaceKind::GroomStand: {
            DressRoomView* room = GetDressViewWithSex(kind == PlaceKind::BrideStand);
            return room ? room->GetDress(-1) : nullptr;
        }
        case PlaceKind::BrideWait:
        case PlaceKind::GroomWait: {
            DressRoomView* room = GetDressViewWithSex(kind == PlaceKind::BrideWait);
            return room ? room->FreeWaitPlace() : nullptr;
        }
        case PlaceKind::Reception:
        case PlaceKind::TipJar:
            return Place(kind, 0);
    }
    return nullptr;
}

ServicePlace* FactoryView::Place(PlaceKind kind, int index) {
    if (index < 0) return nullptr;
    switch (kind) {
        case PlaceKind::Floor:
            return GetFloorViewWithIndex(index);
        case PlaceKind::MakeUp: {
            MakeUpRoomView* room = makeupRoomView.Get();
            return room ? room->GetMakeUp(index) : nullptr;
        }
        case PlaceKind::Table: {
            DiningRoomView* room = diningRoomView.Get();
            return room ? room->GetTable(index) : nullptr;
        }
        case PlaceKind::BrideStand:
        case PlaceKind::GroomStand: {
            DressRoomView* room = GetDressViewWithSex(kind == PlaceKind::BrideStand);
            return room ? room->GetDress(index) : nullptr;
        }
        case PlaceKind::BrideWait:
        case PlaceKind::GroomWait: {
            DressRoomView* room = GetDressViewWithSex(kind == PlaceKind::BrideWait);
            return room ? room->WaitPlaceAt(index) : nullptr;
        }
        case PlaceKind::Reception:
            return m_reception.Get();
        case PlaceKind::TipJar: {
            ReceptionArea* r = m_reception.Get();
            return r ? &r->TipJar() : nullptr;
        }
    }
    return nullptr;
}

// The tutorial calls go on to the one TutorialMgr, so couples deal only with the shop.
bool FactoryView::InBaseTutorial() {
    return TutorialMgr::Instance().InBaseTutorial();
}

BaseTutorialState FactoryView::TutorialStep() {
    return TutorialMgr::Instance().baseTutorialState;
}

void FactoryView::NextBaseTutorial(BaseTutorialState state) {
    TutorialMgr::Instance().NextBaseTutorial(state);
}

// The world camera is not built yet: nothing follows the figure.
void FactoryView::LookAtTarget(CustomerFigure&, float, bool) {}

float FactoryView::SpeedBoost() {
    return FactoryMgr::Instance().GetBoostSpeedMul();
}

// Whatever fn captures must still be valid when the delay is over; CustomerView::SetFloor passes a
// CustomerRef for that reason.
void FactoryView::DelayCallBack(std::function<void()> fn, float seconds) {
    ToolMgr::DelayCallBack(std::move(fn), seconds);
}

std::unique_ptr<FigureBody> FactoryView::CreateFigure(bool female) {
    eng::GameObject* parent = m_item.Get();
    if (eng::GameObject* r = parent ? parent->Find("ReceptionArea/Root/SpawnPoint") : nullptr)
        parent = r;
    eng::GameObject* obj = ObjectPool::Instance().Get(
        "Character", female ? "Char_bride" : "Char_bridegroom", parent, false);
    if (!obj) {
        eng::Log::Error("no figure template for the {}", female ? "bride" : "groom");
        return std::make_unique<ProxyFigureBody>(nullptr, female);
    }
    FigureProxy* p = obj->GetComponent<FigureProxy>();
    if (!p) p = obj->AddComponent<FigureProxy>();
    return std::make_unique<ProxyFigureBody>(p, female);
}

// Waiters are made by the reception area; without one the result is null, unlike CreateFigure.
std::unique_ptr<WaiterBody> FactoryView::CreateWaiter(int index, const Spot& spot) {
    ReceptionArea* r = m_reception.Get();
    return r ? r->CreateWaiter(index, spot) : nullptr;
}

}  // namespace SampleView
