#pragma once
// One sofa of the reception: where a served couple waits for a photo floor. A place of the
// reception's own, held by one couple at a time.
#include "world/journey/ServicePlace.h"
#include "world/journey/Spot.h"

class ReceptionSofa : public ServicePlace {
  public:
    ReceptionSofa(const Spot& spot, int index) : spot(spot), Index(index) {}
    void Recycle() { InUse = false; }

    int PlaceIndex() const override { return Index; }
    void Reserve() override { InUse = true; }
    void Release() override { InUse = false; }
    Spot StandSpot() const override { return spot; }

    Spot spot;
    int Index = 0;
    bool InUse = false;
};
