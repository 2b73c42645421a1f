#pragma once
// What the journey asks of the shop beyond the reception: its service places, the tutorial
// and the camera, the speed boost, delayed calls and bodies for new figures. Places are named
// by kind and index; the shop resolves them when they are used, so a reservation never holds a
// scene object across frames. A new room kind is a new ServicePlace, not a new method here.
// The scene's shop view is one; tests use small fakes.
#include <glm/glm.hpp>

#include <functional>
#include <memory>

#include "missions/BaseTutorialState.h"
#include "world/journey/ServicePlace.h"
#include "world/journey/Spot.h"

class CustomerFigure;
class FigureBody;
class WaiterBody;

class ShopPort {
  public:
    virtual ~ShopPort() = default;

    // A free place of that kind, not yet reserved; null when none. Choosing a dress stand or a
    // shared wait place draws from the random streams, as the rooms always have.
    [[nodiscard]] virtual ServicePlace* FreePlace(PlaceKind kind) = 0;
    // The place of that kind at index, without drawing; null when it is gone or never was.
    [[nodiscard]] virtual ServicePlace* Place(PlaceKind kind, int index) = 0;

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

    // The spot of a place, or none when it is gone.
    [[nodiscard]] Spot SpotOf(PlaceKind kind, int index) {
        ServicePlace* p = Place(kind, index);
        return p ? p->StandSpot() : Spot{};
    }
    // Gives a held place back (nothing when it is gone or none was held).
    void Release(PlaceKind kind, int index) {
        if (index < 0) return;
        if (ServicePlace* p = Place(kind, index)) p->Release();
    }
};
