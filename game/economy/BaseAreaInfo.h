#pragma once
// Base of every area of a shop: rank, build countdown, skip price and the shared defaults the
// concrete areas override.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/SendValue.h"
#include "economy/AreaResearch.h"
#include "economy/RoomState.h"
#include "refdata/AreaType.h"
#include "refdata/RefRoom.h"
#include "refdata/UnLockType.h"

class AreaShop;
class FactoryInfo;

class BaseAreaInfo {
  public:
    static constexpr int STEP_MUL = 5;
    static constexpr int LAST_STEP_Level = 15;
    static constexpr int MAX_FLOOR_LEVEL = 25;
    static constexpr float REFRESH_TIME = 1.0f;
    static int MaxFloorLevel() { return MAX_FLOOR_LEVEL; }
    // Highest rank of every area but the vault.
    static constexpr int kDefaultMaxRank = 5;
    // Ranks open until a rank research is done.
    static constexpr int kRankCapWithoutResearch = 2;

    BaseAreaInfo() = default;
    BaseAreaInfo(const BaseAreaInfo&) = delete;
    BaseAreaInfo& operator=(const BaseAreaInfo&) = delete;
    virtual ~BaseAreaInfo() = default;

    int Lv() const { return m_lv; }
    void SetLv(int value);
    int64_t UnlockTime() const { return m_unlockTime; }
    void SetUnlockTime(int64_t value);

    // Virtual operations, in slot order.
    virtual void Update(float speedMul, float deltaTime);
    virtual int64_t GetUnlockTime() const;
    virtual void RefreshData() {}
    virtual void RefreshIncome() {}
    [[nodiscard]] virtual bool TryUnlock() { return false; }
    virtual void Unlock() {}
    [[nodiscard]] virtual bool TryUpgrade() { return false; }
    virtual void UpgradeSuccess();
    virtual bool IsLock() const { return false; }
    virtual bool IsUnlock() const { return m_lv > 0; }
    virtual double GetUnlockCost() const;
    virtual double GetUpgradeCost() const;
    virtual bool CanUpgradeRank() const;
    virtual bool CanUpgrade() const;
    virtual bool CanUnlock() const;
    virtual bool CanUnlockNew() const { return true; }
    virtual bool IsMaxLv() const { return m_lv >= curMaxLv; }
    virtual bool IsMaxRank() const { return m_lv >= MaxRank; }
    virtual float GetValue(int /*_lv*/) const { return 0.0f; }
    [[nodiscard]] virtual bool TrySkipTime(UnLockType type);
    virtual float GetRoomLvProgress() const { return 0.0f; }
    virtual double GetPerSecondIncome() const { return 0.0; }
    virtual void Reset();
    // The id the area's save keys carry: a room's or a floor's own, else the shop's.
    virtual int AreaID() const { return FactoryID; }

    void Init(::AreaType areaType);
    void CheckUnlockTimeProgress();
    float GetTimeProgress();
    double GetStepReward(int step) const;
    double GetGain(bool /*isVip*/) const { return 0.0; }
    bool CanSkipUnlockTime();
    double GetSkipUnlockTimeCost();
    // Largest completed reward of a type in this area's own shop's research group for the
    // given area kind (0 when none): a shop's research never counts for another shop.
    float ShopResearchBest(::AreaType researchArea, ResearchType type) const;
    // Seconds left of the running countdown (0 when none), as of now.
    int64_t RemainingSeconds();

    std::string LV_KEY;
    std::string UNLOCK_TIME_KEY;
    const ::RefRoom* RefRoom = nullptr;
    RoomState State = RoomState::Lock;
    int curMaxLv = 1;
    int MaxRank = kDefaultMaxRank;
    int CurStepLevel = 0;
    double Gain = 0.0;
    int Index = 0;
    float revenueMul = 1.0f;
    float researchProfit = 1.0f;
    double curTime = 0.0;
    float minuteToSecond = 60.0f;
    float TotalUnlockTime = 0.0f;
    double curReward = 0.0;
    ::AreaType AreaType = ::AreaType::Reception;
    const AreaResearch* ResearchGroup = nullptr;
    int perMinuteCost = 1;
    // The owning shop's id (the shop's own id for the reception).
    int FactoryID = 0;
    int64_t curTimeStamp = 0;
    int64_t needTime = 0;
    float progress = 0.0f;

  protected:
    // The row's rank-up price and time for the current rank; nullopt (logged once per rank)
    // when the row is missing or its lists are too short, so the step is refused.
    std::optional<double> RankStepCost() const;
    std::optional<int64_t> RankStepTime() const;
    // The shared steps of the concrete areas: start the unlock or the rank-up countdown after
    // paying, and finish a paid skip. false when the step is not possible now.
    [[nodiscard]] bool StartUnlockCountdown();
    [[nodiscard]] bool StartUpgradeCountdown();
    [[nodiscard]] bool FinishSkip(UnLockType type, const Payload& roomUpgrade);
    // The key suffix parts the concrete areas format their keys with.
    static std::string Key(const std::string& a, const std::string& b);
    static std::string Key(const std::string& a, const std::string& b, const std::string& c);
    static std::string Key(const std::string& a, const std::string& b, const std::string& c,
                           const std::string& d);
    // For the log: "PhotoStudio 3 of shop 1".
    std::string Describe() const;
    // The lines' share of their current steps: 1 when every line is at its rank's cap.
    template <typename Map>
    static float LinesProgress(const Map& lines) {
        int s = 0, t = 0;
        for (const auto& [type, line] : lines) {
            s += line->Lv() - line->preStepStartLv;
            t += line->curStepTotalLv;
        }
        return t <= 0 ? 1.0f : static_cast<float>(s) / static_cast<float>(t);
    }
    // New caps for every line after a rank change (the lines read the rank themselves).
    template <typename Map>
    static void CheckMaxAll(Map& lines) {
        for (auto& [type, line] : lines)
            line->CheckMax({}, 0);
    }
    // Adds a line under its type; a second row of the same type is a table error.
    template <typename Map, typename Line>
    void AddLine(Map& lines, typename Map::key_type type, std::unique_ptr<Line> line) {
        if (lines.count(type)) {
            ReportDuplicateLine(static_cast<int>(type));
            return;
        }
        lines.emplace(type, std::move(line));
    }
    void ReportDuplicateLine(int type) const;
    // A stored rank outside 0..MaxRank is brought inside, logged and written back.
    void ClampStoredRank();
    // The shop's side of the areas, asked through AreaShop (the shop includes the areas'
    // headers, so they cannot include the shop's). All accept a null shop.
    static int ShopIdOf(const AreaShop* shop);
    static ::FactoryInfo* InfoOf(AreaShop* shop);
    void LeaveBuildArea();
    bool IsCurrentShop() const;

    AreaShop* m_shop = nullptr;  // the shop the area belongs to (null: none, as in some tests)

    int m_lv = 0;
    int64_t m_unlockTime = 0;

  private:
    void ReportMissingStep(const char* what) const;
    mutable std::string m_reported;
};
