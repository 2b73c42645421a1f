#pragma once
// A live mission of a shop's group: progress read from the recorded value, collection.
#include <glm/vec3.hpp>

#include <string>

#include "missions/MissionData.h"

class MissionGroup;

class MissionInfo {
  public:
    MissionInfo(MissionData* data, MissionGroup* owner);

    bool CanComplete() const { return CurValue >= TargetValue && TargetValue > 0.0; }
    bool IsComplete() const { return missionData->GetMissionState() == MissionState::Complete; }
    const std::string& GetDesc() const { return missionData->Desc; }
    // Collects the reward; position is where the collect button is in the world.
    void CompleteMission(const glm::vec3& position);
    void GotoTarget() const;
    void AddValue(double value);
    void RefreshData(bool hasShowTip);

    int MissionIndex = 0;
    int FactoryID = 0;
    MissionData* missionData = nullptr;
    double CurValue = 0.0;
    double TargetValue = 0.0;
    double Reward = 0.0;
    ::MissionType MissionType = ::MissionType::Null;
    MissionGroup* group = nullptr;
    bool hasSendTip = false;

  private:
    void TrySendTip();
};
