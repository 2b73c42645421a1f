#pragma once
// How a later shop's numbers grow: every price and cash reward of shop n is kPriceStep^(n-1)
// times shop 1's, and its gains (and its vault, which must hold what they bring in) a further
// kLastingBonus per finished shop, so each shop ends with more than ten times the income of
// the one before.
#include <cmath>

namespace ShopScale {
inline constexpr double kPriceStep = 10.0;
inline constexpr double kLastingBonus = 0.25;

inline double Price(int shopId) {
    return shopId > 1 ? std::pow(kPriceStep, shopId - 1) : 1.0;
}

inline double Gain(int shopId) {
    return shopId > 1 ? Price(shopId) * (1.0 + kLastingBonus * (shopId - 1)) : 1.0;
}
}  // namespace ShopScale
