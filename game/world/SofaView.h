#pragma once
// One sofa of the reception: where a served couple waits for a photo floor.
#include "world/journey/Spot.h"

class SofaView {
  public:
    explicit SofaView(const Spot& spot, int index) : spot(spot), Index(index) {}
    void Recycle() { InUse = false; }

    Spot spot;
    int Index = 0;
    bool InUse = false;
};
