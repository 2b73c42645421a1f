#pragma once
// One receptionist's service: free, assigned a couple, checking for a sofa once a second once
// the couple stands at the desk, then serving it for 5 s / speed, then paying and free again.
#include <memory>

#include "world/WaiterState.h"
#include "world/journey/CoupleRef.h"
#include "world/journey/Spot.h"
#include "world/journey/WaiterBody.h"

class ReceptionLogic;

class WaiterLogic {
  public:
    static constexpr float receptionTime = 5.0f;
    static constexpr float checkFloorTime = 1.0f;

    WaiterLogic(ReceptionLogic& reception, int index, const Spot& spawnTr,
                std::unique_ptr<WaiterBody> body);

    void ChangeState(WaiterState state, bool isForce);
    void OnUpdate(float dt);
    void SetCustomer(Couple& group);
    // 1 + the reception Speed line's value; the level seen last decides whether it changes.
    void RefreshData(int speedLv, float speedValue);
    void Recycle();

    WaiterState state() const { return m_state; }
    int Index() const { return m_index; }
    const Spot& spawnTr() const { return m_spawnTr; }
    WaiterBody* body() const { return m_body && m_body->Alive() ? m_body.get() : nullptr; }

    bool inUse = false;
    float curTime = 0.0f;
    float checkSpeed = 1.0f;
    int speedLv = 0;
    int targetSofa = -1;
    CoupleRef targetCustomer;

  private:
    ReceptionLogic& m_reception;
    int m_index;
    Spot m_spawnTr;
    std::unique_ptr<WaiterBody> m_body;
    WaiterState m_state = WaiterState::Idle;
};
