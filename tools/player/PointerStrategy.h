#pragma once
// Follows the HUD's pointer only: presses the build or rank-up it marks (as a tap on it and
// the purchase in the window that opens), takes the waiting photos by tap and collects what
// missions pay; buys nothing the pointer does not mark.
#include "Strategy.h"

class PointerStrategy : public Strategy {
  public:
    void Tick(StudioDriver& driver, const ActionSink& press) override;
};
