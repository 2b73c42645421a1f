#pragma once
// One couple: a bride and a groom who go through the shop together. The couple decides
// where it goes next and waits until both figures (or a service) report arrival. Places it
// holds are indices within their room, cleared when they are given back.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "world/CustomerState.h"
#include "world/FaceType.h"
#include "world/journey/CoupleRef.h"
#include "world/journey/CustomerFigure.h"
#include "world/journey/PoseCycle.h"
#include "world/journey/ServicePlace.h"
#include "world/journey/Spot.h"

class ReceptionLogic;
class ShopPort;

class Couple {
  public:
    enum class RoomKind { None, MakeUp, Dining };

    explicit Couple(ReceptionLogic& reception);
    Couple(const Couple&) = delete;
    Couple& operator=(const Couple&) = delete;

    void Spawn(bool isVip);
    void ChangeState(CustomerState state, bool isForce);
    // A figure or a service reports arrival or completion.
    void AddArrived(bool isForce);
    int AddClientQueue();
    void SetFloor(int floorIndex);
    void SetSofa(int sofa) { targetSofa = sofa; }
    void ChangePose();
    void ShowVoile();
    void ShowFace(FaceType type);
    void OnUpdate(float dt);
    // A figure has left the shop.
    void ClearDate();
    // The shop is cleared: both figures back to the pool, every place given back.
    void Recycle();

    CoupleRef Ref() { return CoupleRef(this, m_alive, m_generation); }
    uint32_t generation() const { return m_generation; }
    CustomerState state() const { return m_state; }
    CustomerFigure& Bride() { return *customerList[0]; }
    CustomerFigure& Groom() { return *customerList[1]; }
    ReceptionLogic& reception() { return m_reception; }
    ShopPort& shop();
    bool HasFigures() const { return customerList.size() == 2; }
    // Seconds this couple has stood still while a free place for its next step existed.
    float idleWithFreePlace = 0.0f;

    std::vector<std::unique_ptr<CustomerFigure>> customerList;
    int targetSofa = -1;
    int targetFloor = -1;
    RoomKind targetRoom = RoomKind::None;
    int targetMakeUp = -1;
    int targetDiningTable = -1;
    int targetWaiter = -1;
    int curPoseID = 0;
    PoseCycle poses;
    int clearCount = 0;
    int curArrivedCount = 0;
    glm::vec3 exitPoint{0.0f};
    bool tipGiven = false;

  private:
    void MoveOn();
    // The couple is at its place of that kind: the service starts.
    void BeginAt(PlaceKind kind, int index);
    void ReleasePlaces();
    void TrackWait(float dt);

    ReceptionLogic& m_reception;
    CustomerState m_state = CustomerState::Idle;
    uint32_t m_generation = 0;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};
