#include "IdleStrategy.h"

#include "Spender.h"
#include "StudioDriver.h"

void IdleStrategy::Tick(StudioDriver& d, const ActionSink& press) {
    if (d.PlaySeconds() + 1e-9 < m_next) return;
    m_next += m_every;
    Spender::Collect(d, press);
    Spender::Spend(d, press, Spender::Rules{}, 0.0);
    // The research or build the spending opened may be affordable now too.
    Spender::Collect(d, press);
}
