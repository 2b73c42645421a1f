#include "world/journey/Couple.h"

#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "world/WorldStats.h"
#include "world/journey/ReceptionLogic.h"

Couple::Couple(ReceptionLogic& reception) : m_reception(reception) {
    customerList.push_back(
        std::make_unique<CustomerFigure>(*this, true, reception.shop().CreateFigure(true)));
    customerList.push_back(
        std::make_unique<CustomerFigure>(*this, false, reception.shop().CreateFigure(false)));
}

ShopPort& Couple::shop() {
    return m_reception.shop();
}

void Couple::Spawn(bool isVip) {
    ++m_generation;
    m_state = CustomerState::Idle;
    targetSofa = targetFloor = targetMakeUp = targetDiningTable = targetWaiter = -1;
    targetRoom = RoomKind::None;
    curPoseID = 0;
    poses.Reset();
    clearCount = 0;
    curArrivedCount = 0;
    tipGiven = false;
    idleWithFreePlace = 0.0f;
    if (!HasFigures()) return;

    const auto& spawns = m_reception.layout().customerSpawns;
    glm::vec3 pos = m_reception.layout().queueOrigin.position + glm::vec3(10, 0, 0);
    glm::vec3 exit = pos;
    if (!spawns.empty()) {
        const int n = static_cast<int>(spawns.size());
        if (m_reception.inTaskCustomerList.empty())
            pos = spawns[0].position + glm::vec3(7, 0, 0);
        else
            pos = spawns[static_cast<size_t>(ToolMgr::Range(0, n))].position;
        exitPoint = spawns[static_cast<size_t>(ToolMgr::Range(0, n))].position;
        exit = exitPoint;
    }
    exitPoint = exit;
    for (auto& f : customerList)
        f->Spawn(pos, exit, isVip);
    WorldStats::Instance().CoupleSpawned();
    ChangeState(CustomerState::ToGate, false);
    ShopPort& s = shop();
    if (s.InBaseTutorial() && s.TutorialStep() == BaseTutorialState::WaitCustomer)
        s.LookAtTarget(Bride(), 0.0f, false);
}

void Couple::ChangeState(CustomerState state, bool isForce) {
    if (state == m_state && !isForce) return;
    m_state = state;
    // Arrivals counted for the step just left do not count for the new one.
    curArrivedCount = 0;
    for (size_t i = 0; i < customerList.size(); ++i)
        customerList[i]->ChangeState(m_state, isForce);
}

void Couple::AddArrived(bool isForce) {
    ++curArrivedCount;
    if (curArrivedCount < static_cast<int>(customerList.size()) && !isForce) return;
    curArrivedCount = 0;
    MoveOn();
}

void Couple::MoveOn() {
    ShopPort& s = shop();
    switch (m_state) {
        case CustomerState::ToGate:
            ChangeState(CustomerState::ToQueue, false);
            break;
        case CustomerState::ToQueue:
            ChangeState(CustomerState::WaitQueue, false);
            break;
        case CustomerState::WaitQueue: {
            // Only the receptionist's end of service moves a waiting couple on.
            if (targetWaiter < 0) return;
            targetWaiter = -1;
            if (ServicePlace* floor = s.FreePlace(PlaceKind::Floor)) {
                SetFloor(floor->PlaceIndex());
            } else {
                ChangeState(CustomerState::ToSofa, false);
                m_reception.AddWaitPhotoCustomer(*this);
            }
            break;
        }
        case CustomerState::ToWaiter:
            if (auto* w = m_reception.Waiter(targetWaiter))
                w->ChangeState(WaiterState::CheckFloor, false);
            ChangeState(CustomerState::WaitQueue, false);
            break;
        case CustomerState::ToSelectClothes1:
            ChangeState(CustomerState::ToSelectClothes2, false);
            break;
        case CustomerState::ToSelectClothes2: {
            if (ServicePlace* place = s.FreePlace(PlaceKind::MakeUp)) {
                place->Reserve();
                targetMakeUp = place->PlaceIndex();
                targetRoom = RoomKind::MakeUp;
                ChangeState(CustomerState::ToMakeup, false);
            } else {
                ChangeState(CustomerState::ToPhoto, false);
            }
            break;
        }
        case CustomerState::ToMakeup:
            m_state = CustomerState::Makeup;
            BeginAt(PlaceKind::MakeUp, targetMakeUp);
            break;
        case CustomerState::Makeup:
            targetMakeUp = -1;
            targetRoom = RoomKind::None;
            ShowVoile();
            ChangeState(CustomerState::ToPhoto, false);
            break;
        case CustomerState::ToPhoto:
            // The state first: a shot started at once reports back into Photo.
            m_state = CustomerState::Photo;
            curArrivedCount = 0;
            BeginAt(PlaceKind::Floor, targetFloor);
            break;
        case CustomerState::Photo: {
            targetFloor = -1;
            if (ServicePlace* table = s.FreePlace(PlaceKind::Table)) {
                table->Reserve();
                targetDiningTable = table->PlaceIndex();
                targetRoom = RoomKind::Dining;
                ChangeState(CustomerState::ToDining, false);
            } else {
                ChangeState(CustomerState::ToGivenTips, false);
            }
            break;
        }
        case CustomerState::ToDining:
            ChangeState(CustomerState::Dining, false);
            BeginAt(PlaceKind::Table, targetDiningTable);
            break;
        case CustomerState::Dining:
            targetDiningTable = -1;
            targetRoom = RoomKind::None;
            ChangeState(CustomerState::ToGivenTips, false);
            break;
        case CustomerState::ToGivenTips:
            ChangeState(CustomerState::Out, false);
            break;
        default:
            break;
    }
}

int Couple::AddClientQueue() {
    const int r = m_reception.AddClientQueue(*this);
    if (r == -1) {
        WorldStats::Instance().CoupleTurnedAway();
        ChangeState(CustomerState::Out, false);
        return -1;
    }
    ShopPort& s = shop();
    if (s.InBaseTutorial() && s.TutorialStep() == BaseTutorialState::WaitCustomer)
        s.NextBaseTutorial(BaseTutorialState::WaitCustomer);
    if (r != 0) return r;
    WaiterLogic* w = m_reception.GetCanUseWaiter();
    if (!w) return 0;
    targetWaiter = w->Index();
    w->SetCustomer(*this);
    ChangeState(CustomerState::ToWaiter, false);
    m_reception.RemoveClientQueue(*this);
    return -1;
}

void Couple::SetFloor(int floorIndex) {
    if (floorIndex < 0) return;
    ShopPort& s = shop();
    targetFloor = floorIndex;
    if (ServicePlace* floor = s.Place(PlaceKind::Floor, floorIndex)) floor->Reserve();
    if (auto* sofa = m_reception.Sofa(targetSofa)) sofa->Release();
    targetSofa = -1;
    if (s.InBaseTutorial() && s.TutorialStep() == BaseTutorialState::LookFamale) {
        CoupleRef self = Ref();
        s.DelayCallBack(
            [self] {
                if (Couple* g = self.Get())
                    if (g->HasFigures()) g->shop().LookAtTarget(g->Bride(), 8.0f, true);
            },
            0.8f);
    }
    ChangeState(CustomerState::ToSelectClothes1, false);
}

void Couple::BeginAt(PlaceKind kind, int index) {
    if (ServicePlace* p = shop().Place(kind, index)) {
        p->Begin(*this);
        return;
    }
    // The place went away under the couple: it moves on without that service.
    eng::Log::Warning("{} {} has no view; the couple moves on", PlaceName(kind), index);
    AddArrived(true);
}

void Couple::ChangePose() {
    curPoseID = poses.Next();
    for (auto& f : customerList)
        f->ChangePose(curPoseID);
}

void Couple::ShowVoile() {
    for (auto& f : customerList)
        f->ShowVoile(true);
}

void Couple::ShowFace(FaceType type) {
    for (auto& f : customerList)
        f->ShowFace(type);
}

void Couple::TrackWait(float dt) {
    bool stalled = false;
    if (m_state == CustomerState::WaitQueue && targetWaiter < 0)
        stalled = m_reception.GetCanUseWaiter() != nullptr;
    else if (m_state == CustomerState::ToSofa && HasFigures() &&
             Bride().state() == CustomerState::WaitPhotoRoom)
        stalled = shop().FreePlace(PlaceKind::Floor) != nullptr;
    if (!stalled) {
        idleWithFreePlace = 0.0f;
        return;
    }
    idleWithFreePlace += dt;
    WorldStats::Instance().NoteWait(idleWithFreePlace);
}

void Couple::OnUpdate(float dt) {
    TrackWait(dt);
    for (size_t i = 0; i < customerList.size(); ++i)
        customerList[i]->OnUpdate(dt);
}

void Couple::ClearDate() {
    ++clearCount;
    if (clearCount <= 1) return;
    clearCount = 0;
    m_state = CustomerState::Idle;
    WorldStats::Instance().CoupleLeft();
    m_reception.AddWaitUseCustomer(*this);
}

void Couple::ReleasePlaces() {
    ShopPort& s = shop();
    if (auto* sofa = m_reception.Sofa(targetSofa)) sofa->Release();
    s.Release(PlaceKind::Floor, targetFloor);
    s.Release(PlaceKind::MakeUp, targetMakeUp);
    s.Release(PlaceKind::Table, targetDiningTable);
    targetSofa = targetFloor = targetMakeUp = targetDiningTable = targetWaiter = -1;
    targetRoom = RoomKind::None;
}

void Couple::Recycle() {
    clearCount = 0;
    ReleasePlaces();
    for (auto& f : customerList)
        f->Recycle();
    customerList.clear();
    m_state = CustomerState::Idle;
    ++m_generation;
}
