#pragma once
// Rewarded placements; the name is the placement name handed to the ad layer.
#include <string>

enum class AdType {
    None = 0,
    Offline = 1,
    Spin = 2,
    TipGift = 3,
    skip_unlock_time = 4,
    FreeUpgrade = 5,
    fly_coin = 6,
    fly_collect = 7,
    fly_boost = 8,
    CEO = 9,
    FreeUnlockCloth = 10,
    VipCustomer = 15,
    DoubleRV = 16,
    CollectTips = 17,
    FreeCash = 18,
    MissionAllComplete = 19,
};

// The placement's name ("MissionAllComplete"); the number for a value without a name.
std::string AdTypeName(AdType type);
