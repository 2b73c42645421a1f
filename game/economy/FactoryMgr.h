#pragma once
// Every shop, built once from the shop table; ticks the current one each frame, keeps the
// current shop id, the income per second, the speed boost and the builders in use.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SendValue.h"
#include "core/Singleton.h"
#include "core/SubscriptionSet.h"
#include "economy/FactoryInfo.h"

class FactoryMgr : public Singleton<FactoryMgr> {
  public:
    inline static const std::string CURRENT_FACTORY_ID_KEY = "CURRENT_FACTORY_ID_KEY";
    static constexpr int MAX_FLOOR_COUNT = 10;
    static constexpr int MAX_DRESS_COUNT = 9;
    static constexpr int MAX_ROOM_COUNT = 1;
    static constexpr float MAX_BOOST_TIME = 300.0f;
    static constexpr float MAX_COLLEC_TIME = 600.0f;

    FactoryMgr();
    // The shop id in the save, before Init checks it against the shop table.
    static int StoredFactoryID();
    void Init();
    void Update(float deltaTime);
    void InitMsg();
    void Clear() {}
    void ClearMsg();

    int CurFactoryID() const { return m_curFactoryID; }
    // Refuses (and logs) an id the shop table does not have.
    void SetCurFactoryID(int id);
    FactoryInfo* GetCurrentFactory() const { return GetFacotryInfoFromID(m_curFactoryID); }
    FactoryInfo* GetFacotryInfoFromID(int factoryID) const;
    bool IsCurrntChooseFactory(int factoryID) const { return factoryID == m_curFactoryID; }
    // Every shop in table order.
    const std::vector<std::unique_ptr<FactoryInfo>>& FactoryDic() const { return m_factories; }

    void RefreshTotalPerSecondIncome();
    bool HasIncome() const { return FactorysPerSecondIncome > 0.0; }
    int GetUnlcokFloorCount() const;
    int GetWorkerUseCount();
    float GetBoostSpeedMul() const { return BoostOpen ? BoostMul : 1.0f; }
    int GetBoostTime() const {
        return static_cast<int>(extraBoostTime + MAX_BOOST_TIME - boostTime);
    }
    bool IsLastMakeupCanUnlock() const;
    void ChangeFactory(int factoryID);
    // Maintenance operations for the developer console.
    void UnlockAll();
    void UnlockAllAndMax();
    void Reset();

    int MAX_FACTORY_COUNT = 30;
    float BoostMul = 3.0f;
    bool BoostOpen = false;
    double FactorysPerSecondIncome = 0.0;
    // Share of the income per second that rewards reckoned in seconds of income pay (the spin
    // wheel, time warps, offline earnings): what active play earns of it. The figure counts
    // every open area as serving without pause while couples reach each area only now and
    // then, so rewards at the whole figure paid two to six times what playing earns.
    static constexpr double kRewardIncomeShare = 0.45;
    double rewardIncomeShare = kRewardIncomeShare;
    double RewardPerSecondIncome() const;
    float boostTime = 0.0f;
    float extraAutoTime = 0.0f;
    float extraBoostTime = 0.0f;
    bool CanBuild = true;

  private:
    void InitDic();
    // Every shop's profit, then every shop's income (profits feed the income per second).
    void RefreshAllProfit();
    void OnFactoryChange(const Payload&);
    void OnSaveGame(const Payload&);
    void OnOpenBoost(const Payload&);
    void OnCEOUpgrade(const Payload&);
    void OnResearchRefresh(const Payload&);
    void OnTrySetTotalSecondIncome(const Payload&);
    void OnRoomUpgrade(const Payload&);
    void OnTotalBoostMulChange(const Payload&);

    int m_curFactoryID = 1;
    std::vector<std::unique_ptr<FactoryInfo>> m_factories;
    std::unordered_map<int, FactoryInfo*> m_byId;
    SubscriptionSet m_msgs;  // the handlers InitMsg adds and ClearMsg ends
};
