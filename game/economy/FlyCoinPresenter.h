#pragma once
// What shows a reward flying to the wallet (the HUD). It takes the flight and calls Land once
// per arriving icon; the flight settles what is still in the air when the last reference to it
// goes. Fly returns false when it cannot show this one, and the payer credits it at once.
#include <memory>

class FlyCoinFlight;

class FlyCoinPresenter {
  public:
    virtual ~FlyCoinPresenter() = default;
    virtual bool Fly(const std::shared_ptr<FlyCoinFlight>& flight) = 0;
};
