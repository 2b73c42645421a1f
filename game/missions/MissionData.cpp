/*
 * Copies a mission row for one shop and restores whether it was collected. Progress is not held
 * here, only the key under which it is recorded.
 */
#include "missions/MissionData.h"

#include "core/LocalSave.h"

MissionData::MissionData(const RefMission& row, int factoryID)
    : MissionId(row.MissionId),
      MissionType(row.MissionType),
      TargetID(row.TargetId),
      GroupID(row.Group),
      FactoryID(factoryID),
      Condition(row.Condition),
      RewardValue(row.RewardValue),
      Desc(row.Desc),
      RewardType(row.RewardType),
      MissionMethod(row.MissionMethod),
      GroupReward(row.GroupReward) {
    const int stored = LocalSave::GetInt(StateKey(), 0);
    // Only Complete survives a restart; any other stored number becomes Idle.
    m_state = stored == static_cast<int>(MissionState::Complete) ? MissionState::Complete
                                                                 : MissionState::Idle;
}

std::string MissionData::StateKey() const {
    return STATE_KEY + std::to_string(FactoryID) + std::to_string(TargetID) +
           std::to_string(MissionId);
}

// The mission id is left out, so missions with the same type, target and shop read one number.
std::string MissionData::ProgressKey(::MissionType type, int targetID, int factoryID) {
    return EnumName(type) + "_" + std::to_string(targetID) + "_" + std::to_string(factoryID);
}

void MissionData::SetMissionState(::MissionState state, bool save) {
    m_state = state;
    // Without save the change lasts only as long as this object.
    if (save) LocalSave::SetInt(StateKey(), static_cast<int>(state));
}
