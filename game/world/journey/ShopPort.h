#pragma once
// What the journey asks of the shop beyond the reception: the photo floors, the dress rooms,
// the make-up places, the dining tables, the tip jar, the tutorial and the camera. Places are
// named by their index within their room; the shop resolves them when they are used, so a
// reservation never holds a scene object across frames. The scene's shop view is one; tests
// use small fakes.
#include <glm/glm.hpp>

#include <functional>
#include <memory>

#include "missions/BaseTutorialState.h"
#include "world/journey/Spot.h"

class CustomerFigure;
class CustomerView;
class FigureBody;
class WaiterBody;

class ShopPort {
  public:
    virtual ~ShopPort() = default;

    // Photo floors, by their Index.
    virtual int GetCanUseFloor() = 0;  // a free unlocked floor, -1 when none
    virtual void SetFloorInUse(int floor, bool inUse) = 0;
    virtual Spot FloorStandPlace(int floor) = 0;
    virtual void FloorSetCustomer(int floor, CustomerView& group) = 0;

    // Dress rooms: the bride's (wedding dresses) and the groom's (suits).
    struct DressPick {
        int stand = -1;
        Spot spot;
        float changingSpeed = 1.0f;
    };
    virtual DressPick GetDress(bool female) = 0;
    virtual int GetWaitPlace(bool female) = 0;  // -1 when the room has none
    virtual Spot WaitPlace(bool female, int place) = 0;
    virtual void ReleaseWaitPlace(bool female, int place) = 0;
    virtual void DressShowFlyCash(bool female, int stand) = 0;

    // Make-up places.
    virtual int GetCanUseMakeUp() = 0;
    virtual void SetMakeUpInUse(int place, bool inUse) = 0;
    virtual Spot MakeUpChair(int place) = 0;
    virtual void MakeUpSetCustomer(int place, CustomerView& group) = 0;

    // Dining tables.
    virtual int GetCanUseDiningTable() = 0;
    virtual void SetTableInUse(int table, bool inUse) = 0;
    virtual Spot DiningTable(int table) = 0;
    virtual void DiningTableSetCustomer(int table, CustomerView& group) = 0;

    // The tip jar.
    virtual Spot TipJar() = 0;
    virtual void AddTips(const glm::vec3& from) = 0;

    // The reception's payment when a receptionist finishes.
    virtual void ReceptionShowFlyCash(const glm::vec3& pos) = 0;

    // First-run tutorial and camera.
    virtual bool InBaseTutorial() = 0;
    virtual BaseTutorialState TutorialStep() = 0;
    virtual void NextBaseTutorial(BaseTutorialState state) = 0;
    virtual void LookAtTarget(CustomerFigure& figure, float zoom, bool follow) = 0;

    // The speed boost's multiplier (1 when off).
    virtual float SpeedBoost() = 0;
    // One-shot call after seconds of game time.
    virtual void DelayCallBack(std::function<void()> fn, float seconds) = 0;

    // Bodies for new figures and receptionists.
    virtual std::unique_ptr<FigureBody> CreateFigure(bool female) = 0;
    virtual std::unique_ptr<WaiterBody> CreateWaiter(int index, const Spot& spot) = 0;
};
