#pragma once
// One shop's purse: its cash (capped by its vault level) and its star track.
#include <array>
#include <string>

#include "economy/Payment.h"

class CurrencyInfo {
  public:
    static constexpr int kMaxVaultLv = 10;
    static constexpr int kStarLevels = 10;
    // The star level from which a shop has a second builder.
    static constexpr int kSecondBuilderStarLv = 9;
    // Cash of a shop before its first save.
    static constexpr double kStartGold = 800;
    // Cash capacity by vault level 0..10 (shop 1; later shops grow it, see ShopScale). From
    // rank 2 on each rank holds a few hours of what the shop earns at the stage it is reached,
    // so a player who cannot spend (the builders busy) loses little to it.
    static constexpr std::array<double, 11> maxMoneyCapacity = {
        10000,     50000,     10000000,  20000000,   40000000,  80000000,
        150000000, 300000000, 600000000, 1200000000, 2500000000};
    // Stars needed to leave each star level.
    static constexpr std::array<double, 10> maxStarLv = {3, 6, 9, 12, 18, 24, 30, 35, 38, 45};

    explicit CurrencyInfo(int worldID);

    int StarLv() const { return m_starLv; }
    void SetStarLv(int value);
    int StarCount() const { return m_starCount; }
    void SetStarCount(int value);
    double Gold() const { return m_gold; }
    void SetGold(double value);
    int VaultRoomLv() const { return m_vaultLv; }
    void SetVaultRoomLv(int value);

    void AddStar(int value);
    // lv -1: the current vault level.
    double GetGoldCapacity(int lv) const;
    float GetGoldProgress() const;
    float GetStarProgress() const;
    std::string GetStarProgressStr() const;

    std::string GoldKey() const { return std::to_string(worldID) + "_Gold"; }
    std::string StarLvKey() const { return std::to_string(worldID) + "_Star_Lv"; }
    std::string StarCountKey() const { return std::to_string(worldID) + "_Star_Count"; }
    std::string VaultLvKey() const { return std::to_string(worldID) + "_VaultRoom_LV"; }

    int worldID = 0;

  private:
    // Credits and spends go through the wallet (CurrencyMgr::Pay, ForceCredit, Spend), which
    // applies the doubling and checks the price.
    friend class CurrencyMgr;
    // offered as the wallet computed it; heldByVault: the capacity caps it.
    Payment Credit(double gain, double offered, bool doubled, bool heldByVault);
    void MinusCoin(double value);

    int m_starLv = 0;
    int m_starCount = 0;
    double m_gold = 0.0;
    int m_vaultLv = 0;
};
