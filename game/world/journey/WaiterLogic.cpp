#include "world/journey/WaiterLogic.h"

#include "engine/base/Log.h"
#include "world/journey/Couple.h"
#include "world/journey/ReceptionLogic.h"

WaiterLogic::WaiterLogic(ReceptionLogic& reception, int index, const Spot& spawnTr,
                         std::unique_ptr<WaiterBody> body)
    : m_reception(reception), m_index(index), m_spawnTr(spawnTr), m_body(std::move(body)) {
    // Forced because m_state is Idle already; otherwise the body would not be set to its idle
    // pose.
    ChangeState(WaiterState::Idle, true);
    if (auto* b = this->body()) {
        b->ShowBar(false);
        b->SetBar(0.0f);
    }
}

void WaiterLogic::ChangeState(WaiterState state, bool isForce) {
    if (state == m_state && !isForce) return;
    m_state = state;
    WaiterBody* b = body();
    switch (state) {
        case WaiterState::Idle:
            if (b) b->SetIdle(true);
            break;
        case WaiterState::WaitCustomer:
            if (b) b->ShowBar(false);
            targetCustomer.Reset();
            inUse = false;
            m_reception.RefreshQueue();
            if (ServicePlace* desk = m_reception.shop().Place(PlaceKind::Reception, 0))
                desk->Done(b ? b->Position() : m_spawnTr.position);
            break;
        case WaiterState::CheckFloor:
            curTime = checkFloorTime;
            break;
        case WaiterState::ReceptionCustomer:
            curTime = 0.0f;
            if (b) {
                b->ShowBar(true);
                b->SetBar(0.0f);
            }
            break;
    }
}

void WaiterLogic::OnUpdate(float dt) {
    if (m_state != WaiterState::CheckFloor && m_state != WaiterState::ReceptionCustomer) return;
    Couple* group = targetCustomer.Get();
    if (!group) {
        // The couple is gone (recycled): free the desk and the sofa, nothing is paid.
        eng::Log::Warning("receptionist {} lost its couple; free again", m_index);
        if (auto* sofa = m_reception.Sofa(targetSofa)) sofa->Release();
        targetSofa = -1;
        inUse = false;
        if (auto* b = body()) b->ShowBar(false);
        m_state = WaiterState::Idle;
        m_reception.RefreshQueue();
        return;
    }
    if (m_state == WaiterState::CheckFloor) {
        curTime += dt;
        if (curTime < checkFloorTime) return;
        curTime = 0.0f;
        if (ReceptionSofa* sofa = m_reception.GetCanUseSofa()) {
            sofa->Reserve();
            targetSofa = sofa->Index;
            ChangeState(WaiterState::ReceptionCustomer, false);
        }
        return;
    }
    curTime += dt * checkSpeed * m_reception.shop().SpeedBoost();
    if (auto* b = body()) b->SetBar(curTime / receptionTime);
    if (curTime < receptionTime) return;
    group->targetSofa = targetSofa;
    targetSofa = -1;
    group->AddArrived(true);
    ChangeState(WaiterState::WaitCustomer, false);
}

void WaiterLogic::SetCustomer(Couple& group) {
    targetCustomer = group.Ref();
    inUse = true;
}

void WaiterLogic::RefreshData(int lv, float value) {
    if (lv == speedLv) return;
    speedLv = lv;
    checkSpeed = 1.0f + value;
    // A value of -1 would give speed 0 and a service that never ends. The negated test also
    // catches NaN.
    if (!(checkSpeed > 0.0f)) {
        eng::Log::Warning("reception speed {} is not positive; serving at 1", checkSpeed);
        checkSpeed = 1.0f;
    }
}

void WaiterLogic::Recycle() {
    inUse = false;
    targetCustomer.Reset();
    // The sofa's own mark is not touched here; ClearData resets the sofas itself.
    targetSofa = -1;
    curTime = 0.0f;
    m_state = WaiterState::Idle;
    if (auto* b = body()) {
        b->ShowBar(false);
        b->SetBar(0.0f);
        b->Recycle();
    }
    m_body.reset();
}
