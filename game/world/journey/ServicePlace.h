#pragma once
// One place a couple is served at: a photo floor, a dressing table, a dining table, a dress
// stand, a wait place beside it, the reception desk, the tip jar. It is the one protocol the
// journey speaks to every room kind. A couple keeps a place by its kind and index and asks the
// shop for it each time it uses it, so a place whose scene went away reads null.
#include <glm/glm.hpp>

#include "economy/Payment.h"
#include "refdata/AreaType.h"
#include "world/journey/Spot.h"

class Couple;

enum class PlaceKind {
    Floor,
    MakeUp,
    Table,
    BrideStand,
    GroomStand,
    BrideWait,
    GroomWait,
    Reception,
    TipJar,
};

// The dress room of a sex: the bride's (wedding dresses) or the groom's (suits).
constexpr PlaceKind StandOf(bool female) {
    return female ? PlaceKind::BrideStand : PlaceKind::GroomStand;
}
constexpr PlaceKind WaitOf(bool female) {
    return female ? PlaceKind::BrideWait : PlaceKind::GroomWait;
}
// For log lines: "floor", "make-up place", ...
const char* PlaceName(PlaceKind kind);

// The model's step at the end of a service: the gain goes through the wallet (doubling, the
// vault) and into the run's counters as the area's. What the wallet did comes back: the view
// draws its label from it.
[[nodiscard]] Payment PayService(AreaType area, double gain, bool isTips);

class ServicePlace {
  public:
    virtual ~ServicePlace() = default;

    // Its index within its kind: what a couple keeps.
    virtual int PlaceIndex() const = 0;
    // Held for one couple until Release; places shared by all (stands, the desk) ignore both.
    virtual void Reserve() {}
    virtual void Release() {}
    // Where the couple goes for it, read from the scene now.
    virtual Spot StandSpot() const = 0;
    // The couple is there: the service starts and ends by telling the couple it arrived.
    virtual void Begin(Couple& /*group*/) {}
    // The service is done: its earnings are paid (PayService) and shown at `at`. Returns what
    // the wallet did.
    virtual Payment Done(const glm::vec3& /*at*/) { return {}; }
    // How fast the service runs (1 = its table's base speed).
    virtual float Pace() const { return 1.0f; }
};
