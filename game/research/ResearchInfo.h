#pragma once
// One research of one shop: its prerequisites, its timer and its completion.
#include <cstdint>
#include <string>
#include <vector>

#include "refdata/AreaType.h"
#include "refdata/RefResearch.h"
#include "research/ResearchState.h"

class ResearchAreaGroup;
class ResearchTree;

class ResearchInfo {
  public:
    static constexpr float maxCheckTime = 1.0f;

    // area: the group holding it (read by the windows); tree: its shop's research tree;
    // groupArea: the group's area kind.
    ResearchInfo(ResearchAreaGroup* area, ResearchTree* tree, AreaType groupArea,
                 const RefResearch* row);
    ResearchInfo(const ResearchInfo&) = delete;
    ResearchInfo& operator=(const ResearchInfo&) = delete;

    bool IsUnlock() const { return m_isUnlock; }
    void SetIsUnlock(bool value);
    // Time stamp of the start; 0 means not started.
    int64_t ResearchTime() const { return m_researchTime; }
    void SetResearchTime(int64_t value);

    void CheckCondition();
    void RefrshState();
    float GetTimeProgress();
    bool CanUnlock() const;
    // Pays the price and starts the timer; false when the cash does not reach.
    [[nodiscard]] bool StartResearch();
    void CheckTime(float deltaTime);
    bool CanSkip();
    double GetSkipCost();
    // Ends the running research now, paying the diamonds left; false when it is not running
    // or the diamonds do not reach.
    [[nodiscard]] bool Skip();
    void Unlock();
    bool IsCurWorld() const;
    std::string GetResearchShortDesc() const;
    float GetReward() const { return refResearch->Reward; }
    // The table's price grown with the shop.
    double GetResearchCost() const;
    int GetNeedTime() const { return refResearch->Time; }
    int FactoryID() const;
    int Index() const { return refResearch->Index; }

    ResearchAreaGroup* area = nullptr;
    const RefResearch* refResearch = nullptr;
    ResearchState state = ResearchState::Lock;
    // Not owned; the area groups of the same shop own these.
    std::vector<ResearchInfo*> conditionsList;
    int ConditionStep = 1;
    // This, needTime and progress date from the last timed check in GetTimeProgress.
    int64_t curTimeStamp = 0;
    int64_t needTime = 0;
    float progress = 0.0f;
    double checkTime = 0.0;
    int perMinuteCost = 1;

  private:
    ResearchTree* m_tree = nullptr;
    AreaType m_groupArea = AreaType::Reception;
    std::string UnlockKey() const;
    std::string TimeKey() const;

    bool m_isUnlock = false;
    int64_t m_researchTime = 0;
};
