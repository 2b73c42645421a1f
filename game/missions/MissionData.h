#pragma once
// One mission row instantiated for one shop.
#include <string>

#include "missions/MissionState.h"
#include "refdata/MissionMethod.h"
#include "refdata/MissionType.h"
#include "refdata/RefMission.h"
#include "refdata/RewardType.h"

class MissionData {
  public:
    inline static const std::string STATE_KEY = "MissionState_";

    MissionData(const RefMission& row, int factoryID);

    // "MissionState_" + shop id + target id + mission id, no separators.
    std::string StateKey() const;
    // "{type}_{target}_{shop}": the recorded progress shared by every mission counting it.
    static std::string ProgressKey(::MissionType type, int targetID, int factoryID);
    std::string ProgressKey() const { return ProgressKey(MissionType, TargetID, FactoryID); }

    ::MissionState GetMissionState() const { return m_state; }
    void SetMissionState(::MissionState state, bool save);

    int MissionId = 0;
    ::MissionType MissionType = ::MissionType::Null;
    int TargetID = 0;
    int GroupID = 0;
    int FactoryID = 0;
    double Condition = 0.0;
    double RewardValue = 0.0;
    std::string Desc;
    ::RewardType RewardType = ::RewardType::Coin;
    ::MissionMethod MissionMethod = ::MissionMethod::Global;
    double GroupReward = 0.0;

  private:
    ::MissionState m_state = ::MissionState::Idle;
};
