#include "IdleStrategy.h"

#include <cmath>

#include "Spender.h"
#include "StudioDriver.h"

bool IdleStrategy::Present(double t) const {
    return t < kFirstVisitSeconds || std::fmod(t + 1e-9, m_every) < kVisitSeconds;
}

void IdleStrategy::Tick(StudioDriver& d, const ActionSink& press) {
    const double t = d.PlaySeconds();
    if (!Present(t)) return;
    // The rate since the last visit tells what the next one will have; before any is
    // known, the share of the income figure that play earns.
    if (t - m_lastT >= kVisitSeconds) {
        m_rate = (d.Earned() - m_lastEarned) / (t - m_lastT);
        m_lastT = t;
        m_lastEarned = d.Earned();
    }
    if (m_rate <= 0.0) m_rate = d.RewardIncome();
    Spender::Collect(d, press);
    Spender::Spend(d, press, Spender::Rules{m_every, 0.02}, m_rate);
    Spender::Tap(d, press);
}
