#pragma once
// The reception's tip jar as a place: couples walk to it on their way out, and the first one
// there drops the couple's gem.
#include "world/journey/ServicePlace.h"

class ReceptionArea;

class TipJarPlace : public ServicePlace {
  public:
    explicit TipJarPlace(ReceptionArea& area) : m_area(area) {}

    int PlaceIndex() const override { return 0; }
    Spot StandSpot() const override;
    // One gem flies from `at` into the jar; it pays no cash.
    Payment Done(const glm::vec3& at) override;

  private:
    ReceptionArea& m_area;
};
