#pragma once
// The wallet: diamonds, builders and research slots for the player, one purse per shop, and
// rewards paid out as flying icons that credit their share as each one lands.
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
#include "economy/CurrencyType.h"
#include "economy/FlyCoinPayer.h"

class FxCoinProxy;

class CurrencyMgr : public Singleton<CurrencyMgr> {
  public:
    inline static const std::string DIAMOND_KEY = "Diamond";
    // Diamonds of a new game (the tutorial skips its first countdown with them).
    static constexpr double kStartDiamond = 5;
    inline static const std::string BUILD_COUNT_KEY = "BUILD_COUNT";
    inline static const std::string RESEARCH_COUNT_KEY = "RESEARCH_COUNT";

    void Init();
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

    // The current shop's purse.
    void AddCoin(double value, bool isForce);
    void MinusCoin(double value);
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
    void MinusDiamond(double value);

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

    std::map<int, std::unique_ptr<CurrencyInfo>> infoDic;

  private:
    void OnFactoryRefresh(const Payload&);
    // The purse for a stored shop id; the first purse (and an error) when there is none.
    CurrencyInfo* PurseFor(int worldID);

    double m_diamond = 0.0;
    int m_build = 1;
    int m_research = 1;
    CurrencyInfo* curInfo = nullptr;
    FlyCoinPayer m_flyPayer;
    SubscriptionSet m_msgs;  // the handlers InitMsg adds and ClearMsg ends
};
