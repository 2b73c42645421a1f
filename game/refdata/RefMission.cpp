/*
 * Fills one mission from a table row, each field from the column of its own name.
 */
#include "refdata/RefMission.h"

void RefMission::LoadByLine(const FieldMap& _value, int _line) {
    // The getters take only a column name, so the call that receives the row comes first.
    RefBase::LoadByLine(_value, _line);
    MissionId = GetInt("MissionId");
    Index = GetInt("Index");
    Group = GetInt("Group");
    MissionType = GetEnum<::MissionType>("MissionType");
    MissionMethod = GetEnum<::MissionMethod>("MissionMethod");
    TargetId = GetInt("TargetId");
    Condition = GetInt("Condition");
    Desc = GetString("Desc");
    RewardType = GetEnum<::RewardType>("RewardType");
    RewardValue = GetDouble("RewardValue");
    GroupReward = GetInt("GroupReward");
}
