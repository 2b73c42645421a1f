#pragma once
// Checks in every N minutes: collects missions, spends everything it can, leaves. It never
// taps; photographers take the photos while it is away.
#include "Strategy.h"

class IdleStrategy : public Strategy {
  public:
    explicit IdleStrategy(double minutes) : m_every(minutes * 60.0) {}
    void Tick(StudioDriver& driver, const ActionSink& press) override;

  private:
    double m_every;
    double m_next = 0.0;
};
