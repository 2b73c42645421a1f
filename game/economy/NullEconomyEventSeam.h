#pragma once
// No analytics: every event goes to the log instead, so a headless run still shows them.
#include "economy/IEconomyEventSeam.h"

class NullEconomyEventSeam : public IEconomyEventSeam {
  public:
    void TrackEvent(const std::string& name, const Payload& values) override;
};
