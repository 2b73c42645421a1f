#pragma once
// Every mission of one shop, by group; the current group is the one the player sees.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "missions/MissionData.h"
#include "missions/MissionInfo.h"

class MissionGroup {
  public:
    inline static const std::string COMPLETE_GROUP_KEY = "CompleteMissionGroupCount_";

    explicit MissionGroup(int factoryID);

    void InitCurMission();
    bool IsCurMissionAllComplete() const;
    int GetCompleteCount(bool hasComplete) const;
    // Moves on to the next group once every mission of this one is collected.
    void AllComplete();
    double GetCurMissionAllCompleteReward() const;
    void MissionValueAdd(::MissionType type, double value);

    int CompleteGroupCount() const { return m_completeGroupCount; }
    void SetCompleteGroupCount(int v);

    int factoryID = 0;
    std::vector<std::unique_ptr<MissionData>> missionDataList;
    std::map<int, std::vector<std::unique_ptr<MissionInfo>>> groupMissionList;
    std::vector<MissionInfo*> curMissionList;

  private:
    void SelectCurrent();
    int m_completeGroupCount = 1;
};
