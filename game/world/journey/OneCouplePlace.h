#pragma once
// A service place held by one couple at a time (a photo floor, a dressing table, a dining
// table): its Owner keeps Index, the InUse flag and SetCustomer, which starts the service.
#include "world/journey/ServicePlace.h"

template <typename Owner>
class OneCouplePlace : public ServicePlace {
  public:
    int PlaceIndex() const override { return self().Index; }
    void Reserve() override { self().InUse = true; }
    void Release() override { self().InUse = false; }
    void Begin(Couple& group) override { self().SetCustomer(group); }

  private:
    Owner& self() { return static_cast<Owner&>(*this); }
    const Owner& self() const { return static_cast<const Owner&>(*this); }
};
