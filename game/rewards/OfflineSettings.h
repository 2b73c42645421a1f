#pragma once
// Settings of the offline earnings; the app fills them before boot.
struct OfflineSettings {
    // An absence shorter than this earns nothing.
    int minSeconds = 300;
    // The most an absence (with what is still unpaid) is paid for; at least minSeconds, or no
    // reward would ever be offered.
    int capSeconds = 10800;
    // An absence earns this share of what the same time played would (the reward income,
    // FactoryMgr::RewardPerSecondIncome): leaving pays, playing pays more.
    double awayShare = 0.42;
};
