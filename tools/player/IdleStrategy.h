#pragma once
// Checks in every N minutes for a one-minute visit (the first session of a new game lasts
// five): while there it takes the waiting photos by tap, collects missions and spends, saving
// for a build the next visit can afford; then it leaves the game running on its own
// (photographers, once hired, take the photos).
#include "Strategy.h"

class IdleStrategy : public Strategy {
  public:
    static constexpr double kVisitSeconds = 60.0;
    static constexpr double kFirstVisitSeconds = 300.0;
    explicit IdleStrategy(double minutes) : m_every(minutes * 60.0) {}
    void Tick(StudioDriver& driver, const ActionSink& press) override;
    // Whether the player is at the game at play second t.
    bool Present(double t) const override;

  private:
    double m_every;
    double m_lastEarned = 0.0;
    double m_lastT = 0.0;
    double m_rate = 0.0;
};
