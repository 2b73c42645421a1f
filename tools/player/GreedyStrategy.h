#pragma once
// Plays actively: every second it collects missions and the full tip jar, takes waiting photos
// by tap, spends on the cheapest affordable build or rank-up, then research, then the line that
// pays for itself soonest, saving for a build that is at most two minutes of income away; skips
// countdowns with diamonds when allowed.
#include <deque>
#include <utility>

#include "Strategy.h"

class GreedyStrategy : public Strategy {
  public:
    explicit GreedyStrategy(bool skipWithDiamonds, bool buyShopItems = false)
        : m_skips(skipWithDiamonds), m_shop(buyShopItems) {}
    void Tick(StudioDriver& driver, const ActionSink& press) override;

  private:
    bool m_skips;
    bool m_shop;
    std::deque<std::pair<double, double>> m_earned;  // (game second, cash earned so far)
};
