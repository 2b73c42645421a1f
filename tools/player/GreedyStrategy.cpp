#include "GreedyStrategy.h"

#include "Spender.h"
#include "StudioDriver.h"

void GreedyStrategy::Tick(StudioDriver& d, const ActionSink& press) {
    const double now = d.PlaySeconds();
    m_earned.emplace_back(now, d.Earned());
    while (m_earned.size() > 2 && m_earned.front().first < now - 60.0)
        m_earned.pop_front();
    const double span = m_earned.back().first - m_earned.front().first;
    const double rate =
        span > 0.0 ? (m_earned.back().second - m_earned.front().second) / span : 0.0;
    Spender::Collect(d, press);
    if (m_shop) Spender::BuyShopItems(d, press);
    if (m_skips) Spender::SkipWithDiamonds(d, press);
    Spender::Spend(d, press, Spender::Rules{120.0, 0.02}, rate);
    Spender::Tap(d, press);
}
