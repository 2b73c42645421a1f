#include "CasualStrategy.h"

#include <cmath>

#include "Spender.h"
#include "StudioDriver.h"

bool CasualStrategy::Present(double t) const {
    const double inDay = std::fmod(t + 1e-9, 86400.0);
    for (double start : kSessionStarts)
        if (inDay >= start && inDay < start + kSessionSeconds) return true;
    return false;
}

double CasualStrategy::CloseFor(double t) const {
    if (Present(t)) return 0.0;
    const double day = std::floor((t + 1e-9) / 86400.0) * 86400.0;
    for (double start : kSessionStarts)
        if (day + start > t) return day + start - t;
    return day + 86400.0 - t;
}

void CasualStrategy::Tick(StudioDriver& d, const ActionSink& press) {
    if (!Present(d.PlaySeconds())) return;
    Spender::Collect(d, press);
    // Saves for what the rest of the session can afford, at the rate the figure suggests.
    Spender::Spend(d, press, Spender::Rules{120.0, 0.02}, d.RewardIncome());
    Spender::Tap(d, press);
}
