#include "world/FactoryView.h"

#include "core/ObjectPool.h"
#include "core/ToolMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "missions/TutorialMgr.h"
#include "world/CustomerProxy.h"
#include "world/CustomerView.h"
#include "world/ProxyFigureBody.h"
#include "world/ReceptionArea.h"

namespace SampleView {

FactoryView::FactoryView(eng::GameObject* itemGO) : m_item(itemGO) {
    if (!itemGO) return;
    for (const eng::BoundChild& c : kChildren)
        if (!itemGO->Find(c.path))
            eng::Log::Error("shop scene {}: missing child {}; that area is left out",
                            itemGO->name(), c.path);
    if (eng::GameObject* r = itemGO->Find("ReceptionArea")) {
        m_reception = r->GetComponent<ReceptionArea>();
        if (!m_reception) m_reception = r->AddComponent<ReceptionArea>();
        m_reception->Init(0, *this);
    }
}

FactoryView::~FactoryView() {
    if (m_item && m_reception) m_reception->ClearData();
}

void FactoryView::SetData(::FactoryInfo* info, bool, bool, std::function<void()> action) {
    FactoryInfo = info;
    State = ItemState::InUse;
    eng::GameObject* go = m_item.Get();
    if (go) {
        go->SetPosition(glm::vec3(0.0f));
        go->SetActive(true);
    }
    if (m_reception && m_item) m_reception->SetData(info);
    if (action) action();
}

void FactoryView::ClearData() {
    State = ItemState::None;
    if (m_reception && m_item) m_reception->ClearData();
    if (eng::GameObject* go = m_item.Get()) go->SetActive(false);
}

void FactoryView::Update(float dt) {
    if (State != ItemState::InUse || !m_item) return;
    if (m_reception) m_reception->OnUpdate(dt);
}

void FactoryView::RefreshRoomUnlock() {}
void FactoryView::RefreshUI() {}
void FactoryView::RefreshUnlock() {}

void FactoryView::RefreshRoomUpgrade(AreaType areaType, int index) {
    switch (areaType) {
        case AreaType::Reception:
            if (m_reception && m_item) m_reception->Refresh(index);
            break;
        default:
            break;
    }
}

void FactoryView::RefreshFloor(int) {}
void FactoryView::RefreshDress(bool) {}

// --- the couples' questions ----------------------------------------------------------------

int FactoryView::GetCanUseFloor() {
    return -1;
}
void FactoryView::SetFloorInUse(int, bool) {}
Spot FactoryView::FloorStandPlace(int) {
    return {};
}
void FactoryView::FloorSetCustomer(int, CustomerView&) {}
ShopPort::DressPick FactoryView::GetDress(bool) {
    return {};
}
int FactoryView::GetWaitPlace(bool) {
    return -1;
}
Spot FactoryView::WaitPlace(bool, int) {
    return {};
}
void FactoryView::ReleaseWaitPlace(bool, int) {}
void FactoryView::DressShowFlyCash(bool, int) {}
int FactoryView::GetCanUseMakeUp() {
    return -1;
}
void FactoryView::SetMakeUpInUse(int, bool) {}
Spot FactoryView::MakeUpChair(int) {
    return {};
}
void FactoryView::MakeUpSetCustomer(int, CustomerView&) {}
int FactoryView::GetCanUseDiningTable() {
    return -1;
}
void FactoryView::SetTableInUse(int, bool) {}
Spot FactoryView::DiningTable(int) {
    return {};
}
void FactoryView::DiningTableSetCustomer(int, CustomerView&) {}

Spot FactoryView::TipJar() {
    return m_reception && m_item ? m_reception->TipJarSpot() : Spot{};
}

void FactoryView::AddTips(const glm::vec3& from) {
    if (m_reception && m_item) m_reception->AddTips(from);
}

void FactoryView::ReceptionShowFlyCash(const glm::vec3&) {}

bool FactoryView::InBaseTutorial() {
    return TutorialMgr::Instance().InBaseTutorial();
}

BaseTutorialState FactoryView::TutorialStep() {
    return TutorialMgr::Instance().baseTutorialState;
}

void FactoryView::NextBaseTutorial(BaseTutorialState state) {
    TutorialMgr::Instance().NextBaseTutorial(state);
}

void FactoryView::LookAtTarget(CustomerFigure&, float, bool) {}

float FactoryView::SpeedBoost() {
    return FactoryMgr::Instance().GetBoostSpeedMul();
}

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
    CustomerProxy* p = obj->GetComponent<CustomerProxy>();
    if (!p) p = obj->AddComponent<CustomerProxy>();
    return std::make_unique<ProxyFigureBody>(p, female);
}

std::unique_ptr<WaiterBody> FactoryView::CreateWaiter(int index, const Spot& spot) {
    if (!m_reception) return nullptr;
    return m_reception->CreateWaiter(index, spot);
}

}  // namespace SampleView
