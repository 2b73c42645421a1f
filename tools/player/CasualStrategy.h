#pragma once
// Plays three sessions of ten minutes a day (at 0:00, 5:00 and 11:00 from the start of each
// play day) and closes the game in between: every return collects the offline window. While
// there it plays like the greedy player.
#include <array>

#include "Strategy.h"

class CasualStrategy : public Strategy {
  public:
    static constexpr double kSessionSeconds = 600.0;
    static constexpr std::array<double, 3> kSessionStarts = {0.0, 5 * 3600.0, 11 * 3600.0};

    void Tick(StudioDriver& driver, const ActionSink& press) override;
    bool Present(double t) const override;
    double CloseFor(double t) const override;
};
