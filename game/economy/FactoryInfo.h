#pragma once
// One shop: itself the reception area (its rank is the shop's rank), owner of every other
// area and of the reception's lines; sums the shop's income per second and holds its tips.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/AreaShop.h"
#include "economy/BaseAreaInfo.h"
#include "economy/DiningRoomInfo.h"
#include "economy/DressInfo.h"
#include "economy/FloorInfo.h"
#include "economy/MakeUpRoomInfo.h"
#include "economy/ReceptionData.h"
#include "economy/RestRoomInfo.h"
#include "economy/VaultRoomInfo.h"
#include "refdata/RefFactory.h"

class FactoryInfo final : public BaseAreaInfo, public AreaShop {
  public:
    inline static const std::string FACTORY_LEVEL = "FACTORY_LEVEL";
    inline static const std::string UNLOCK_TIME = "FACTORY_UNLOCK_TIME";
    inline static const std::string FACTORY_TIPS = "FACTORY_TIPS";
    static constexpr float BASE_GAIN = 100.0f;
    static constexpr int MAX_TIPS = 30;
    // Picks the reception's row in the room table; that row's index in turn picks the cost row for
    // the reception lines.
    static constexpr int kReceptionRoomIndex = 100;

    // currentShop: the id of the shop being played, kept by the owner (FactoryMgr), so a shop
    // knows whether it is the one played without asking its owner back.
    FactoryInfo(const ::RefFactory* refFactory, const int& currentShop);

    int Tips() const { return m_tips; }
    void SetTips(int value);
    void AddTips(int count);
    bool IsTipsFull() const { return m_tips >= MAX_TIPS; }

    void RefreshProfit();
    void RefreshData() override;
    void RefreshIncome() override;
    double GetPerSecondIncome() const override;
    void Update(float speedMul, float deltaTime) override;

    BaseAreaInfo* GetAreaInfo(::AreaType type) const;
    FloorInfo* GetFloorInfoFromID(int floorID) const;
    FloorInfo* GetFirstFloor() const { return GetFloorInfoFromID(0); }
    FloorInfo* GetLastFloor(bool isUnlock) const;
    ReceptionData* GetData(ReceptionType type) const;
    float GetRoomLvProgress() const override { return LinesProgress(dataDic); }
    void RefreshFloorData();
    bool IsCurrntChooseFactory() const;
    void CleanInBuildArea(const BaseAreaInfo* area);

    // The shop as its areas ask it.
    int ShopID() const override { return FactoryID; }
    bool IsShopPlayed() const override { return IsCurrntChooseFactory(); }
    void AreaBuilt(const BaseAreaInfo* area) override { CleanInBuildArea(area); }
    void RefreshShopIncome() override { RefreshIncome(); }
    std::optional<int> FloorRank(int floorIndex) const override;
    ::FactoryInfo* Info() override { return this; }

    bool CanUnlock() const override;
    [[nodiscard]] bool TryUnlock() override;
    void Unlock() override;
    [[nodiscard]] bool TryUpgrade() override;
    void UpgradeSuccess() override;
    [[nodiscard]] bool TrySkipTime(UnLockType type) override;
    bool IsFinished() const;
    void Reset() override;
    void UnlockAll();
    void UnlockAllAndMax();
    void SaveData() {}

    std::string GetSaveKey(const std::string& key) const {
        return Key(key, std::to_string(FactoryID));
    }
    const std::map<int, std::unique_ptr<FloorInfo>>& FloorDic() const { return floorDic; }
    const std::map<int, std::unique_ptr<DressInfo>>& DressDic() const { return dressDic; }
    // Every area of the shop other than the shop itself, in the order the builders are counted:
    // dress areas, floors, make-up room, staff lounge, vault, dining room.
    template <typename Fn>
    void ForEachArea(Fn&& fn) const {
        // The order matters to FactoryMgr::GetWorkerUseCount, which keeps the last area it finds
        // under construction.
        for (auto& [k, d] : dressDic)
            fn(*d);
        for (auto& [k, f] : floorDic)
            fn(*f);
        // The single rooms exist only if the room table has a row for them, so each is tested
        // first.
        if (makeupRoomInfo) fn(*makeupRoomInfo);
        if (restRoomInfo) fn(*restRoomInfo);
        if (vaultRoomInfo) fn(*vaultRoomInfo);
        if (diningRoomInfo) fn(*diningRoomInfo);
    }

    // FactoryID is the base's field: the shop's id also where it is seen as an area.
    double FactoryPerSecondIncome = 0.0;
    const ::RefFactory* RefFactory = nullptr;
    // Keys run from 0 without gaps and iterate upwards; GetLastFloor and IsFinished build on that
    // order.
    std::map<int, std::unique_ptr<FloorInfo>> floorDic;
    std::unique_ptr<MakeUpRoomInfo> makeupRoomInfo;
    std::unique_ptr<RestRoomInfo> restRoomInfo;
    std::unique_ptr<VaultRoomInfo> vaultRoomInfo;
    std::unique_ptr<DiningRoomInfo> diningRoomInfo;
    std::map<int, std::unique_ptr<DressInfo>> dressDic;
    std::map<::ReceptionType, std::unique_ptr<ReceptionData>> dataDic;
    // Borrowed, never owned: the area last found under construction, which can be the shop itself,
    // or null.
    BaseAreaInfo* InBuildArea = nullptr;
    // Seconds that one Gain takes; at zero GetPerSecondIncome returns 0 and does not divide.
    float productTime = 5.0f;

  private:
    void InitFloorInfoDic();
    int m_tips = 0;
    const int* m_currentShop;
};
