#pragma once
// What the small reward windows show and pay, apart from their controls: the free reward
// offer, the tip jar, the double-income time and dots, and the flying reward's offer.
#include <cstdint>
#include <string>

#include "refdata/CurrencyType.h"

struct FreeRewardOffer {
    CurrencyType type = CurrencyType::Cash;
    double reward = 0.0;
    std::string title;    // localization key
    std::string picture;  // sprites of the "UI" atlas
    std::string icon;
    std::string amountText;
};

struct TipJarView {
    std::string countText;
    bool full = false;
    std::string jarSprite;
};

struct DoubleRVView {
    std::string timeText;
    float fill = 0.0f;
};

enum class FlyRewardType { Coin = 0, Boost = 1, Double = 2 };

struct FlyRewardOffer {
    FlyRewardType type = FlyRewardType::Coin;
    double reward = 0.0;
    std::string title;
    std::string desc;        // shown for every kind but Coin
    std::string amountText;  // shown for Coin only
    std::string icon;
    bool showCollect = false;
    bool showBoost = false;
};

class RewardWindowRules {
  public:
    static constexpr int kFreeDiamonds = 20;
    static constexpr double kFreeCashSeconds = 60.0;
    static constexpr double kFlyCoinSeconds = 300.0;
    static constexpr int kDoubleRVBonus = 20;
    static constexpr int kIcons = 10;

    // incomePerSecond: the shops' income per second now.
    static FreeRewardOffer FreeReward(CurrencyType type, double incomePerSecond);
    static TipJarView TipJar(int tips, bool full);
    // p: the share of the double-income maximum left.
    static DoubleRVView DoubleRVTime(float p, int64_t maxSeconds);
    // Dot i shows its filled mark exactly when i < count.
    static bool DotFilled(int index, int count) { return index < count; }
    static FlyRewardOffer FlyReward(FlyRewardType type, double reward);
    // "Get {0}min of double income" argument: minutes an ad adds.
    static int DoubleRVMinutes(int64_t perAddSeconds) {
        return static_cast<int>(perAddSeconds / 60);
    }
};
