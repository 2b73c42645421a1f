#pragma once
// The wallet: diamonds, builders and research slots for the player, one purse per shop, and
// rewards paid out as flying icons that credit their share as each one lands. Every cash
// credit goes through Pay (doubling and the vault) or ForceCredit (past the vault); the cash
// earned by services is kept over the last minutes in an EarnWindow.
#include <glm/glm.hpp>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SendValue.h"
#include "core/Singleton.h"
#include "core/SubscriptionSet.h"
#include "economy/CurrencyInfo.h"
#include "economy/EarnWindow.h"
#include "economy/FlyCoinPayer.h"
#include "economy/PayRule.h"
#include "economy/Payment.h"
#include "refdata/CurrencyType.h"

class FxCoinProxy;

class CurrencyMgr : public Singleton<CurrencyMgr> {
  public:
    inline static const std::string DIAMOND_KEY = "Diamond";
    // Diamonds of a new game (the tutorial skips its first countdown with them).
    static constexpr double kStartDiamond = 5;
    inline static const std::string BUILD_COUNT_KEY = "BUILD_COUNT";
    inline static const std::string RESEARCH_COUNT_KEY = "RESEARCH_COUNT";

    CurrencyMgr();

    // currentShop: the shop being played, whose purse is current (the stored one, handed in by
    // the boot; FactoryMgr owns it and tells SetCurrentShop when it changes).
    void Init(int currentShop);
    void InitMsg();
    void Clear() {}
    void ClearMsg();

    double Diamond() const { return m_diamond; }
    void SetDiamond(double value);
    // The saved builders, and a second one from star level kSecondBuilderStarLv of the shop
    // played: one builder cannot keep up with a shop's later rank-ups.
    int BuildCount() const {
        const bool second = curInfo && curInfo->StarLv() >= CurrencyInfo::kSecondBuilderStarLv;
        return m_build < std::numeric_limits<int>::max() ? m_build + second : m_build;
    }
    void SetBuildCount(int value);
    int ResearchCount() const { return m_research; }
    void SetResearchCount(int value);

    // The current shop's purse follows the shop being played.
    void SetCurrentShop(int worldID);

    // A cash credit to the current purse (worldID: that shop's purse): an Earning is doubled
    // while double income runs, both rules are held by the vault. Earnings are counted in the
    // earn window.
    [[nodiscard]] Payment Pay(double gain, PayRule rule = PayRule::Earning, int worldID = -1);
    // The one credit past the vault's capacity, never doubled: rewards, purchases, cheats.
    [[nodiscard]] Payment ForceCredit(double amount, int worldID = -1);
    // Takes cost from the current purse; false, with nothing taken, when the purse cannot pay
    // (a price that is no number, or negative, is logged).
    [[nodiscard]] bool Spend(double cost);
    void AddStar(int value);
    float GetStarProgress() const;
    std::string GetStarProgressStr() const;
    double GetGoldCapacity(int lv) const;
    float GetGoldProgress() const;
    int GetVaultRoomLv() const;
    double GetGold() const;
    void ClearMoney();

    // worldID -1: the current shop.
    int GetStarLv(int worldID) const;
    CurrencyInfo* GetInfo(int worldID);
    CurrencyInfo* CurInfo() const { return curInfo; }

    void AddDiamond(double value);
    // Takes cost diamonds; false, with nothing taken, when there are too few (a price that is
    // no number, or negative, is logged).
    [[nodiscard]] bool SpendDiamond(double cost);

    // A reward as count flying icons; each credits its share (stars: one each) on landing, and
    // what has not landed when the icons go is credited then (see FlyCoinFlight).
    void AddFlyCash(bool isForce, glm::vec3 start, glm::vec3 final, double price, int count,
                    int sortLayer, CurrencyType _type, float size);
    // Flies a flight's icons from its start to final; each arriving icon lands one share. The
    // presenter's half of a ShowFlyCoin reward.
    void FlyIcons(const std::shared_ptr<FlyCoinFlight>& flight, glm::vec3 final, int sortLayer,
                  float size);
    // The ShowFlyCoin listener; the HUD registers its presenter here.
    FlyCoinPayer& FlyPayer() { return m_flyPayer; }
    std::vector<FxCoinProxy*> ShowFlyEffect(glm::vec3 start, glm::vec3 final, int count, float size,
                                            float radius, const std::string& iconStr, int sortLayer,
                                            const std::function<void()>& action, bool isCollect);

    // Advances the wallet's time (scaled frame seconds), on which the earn window counts.
    void Update(float deltaTime);
    double Now() const { return m_now; }
    // Test and tool entry: sets the wallet's time.
    void SetNow(double seconds) { m_now = seconds; }
    // Cash the services credited and offered over the last minutes.
    const EarnWindow& Earned() const { return m_earned; }
    EarnWindow::Totals EarnedPerMinute() const { return m_earned.PerMinute(m_now); }

    std::map<int, std::unique_ptr<CurrencyInfo>> infoDic;

  private:
    // The purse for a stored shop id; the first purse (and an error) when there is none.
    CurrencyInfo* PurseFor(int worldID);
    Payment Credit(double gain, PayRule rule, bool force, int worldID);
    // A flight's share, paid into the shop the reward was sent in.
    static void CreditShare(const FlyCoinRequest& request, int worldID, double share);

    double m_diamond = 0.0;
    int m_build = 1;
    int m_research = 1;
    CurrencyInfo* curInfo = nullptr;
    FlyCoinPayer m_flyPayer;
    EarnWindow m_earned;
    double m_now = 0.0;
    SubscriptionSet m_msgs;  // the handlers InitMsg adds and ClearMsg ends
};
