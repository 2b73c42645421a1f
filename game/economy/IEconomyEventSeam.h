#pragma once
// The analytics service, as the economy reports its events (area levels, unlocks, skips).
#include <memory>
#include <string>

#include "core/SendValue.h"

class IEconomyEventSeam {
  public:
    virtual ~IEconomyEventSeam() = default;
    // MyEventManager.TrackCustomEvent with the values in order.
    virtual void TrackEvent(const std::string& name, const Payload& values) = 0;

    static std::unique_ptr<IEconomyEventSeam> MakeNull();
};
