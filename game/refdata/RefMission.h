/*
 * Holds one mission in plain fields that stay zero or empty until LoadByLine fills them. RefRow
 * supplies the lookup by int key, and the key column named here is MissionId, not Index.
 */
#pragma once
// One mission; every shop carries the whole list.
#include <string>

#include "refdata/MissionMethod.h"
#include "refdata/MissionType.h"
#include "refdata/RefRow.h"
#include "refdata/RewardType.h"

class RefMission : public RefRow<RefMission> {
  public:
    static constexpr const char* kRefName = "RefMission";

    int MissionId = 0;
    int Index = 0;
    int Group = 0;
    ::MissionType MissionType = ::MissionType{};
    ::MissionMethod MissionMethod = ::MissionMethod{};
    int TargetId = 0;
    int Condition = 0;
    std::string Desc;
    ::RewardType RewardType = ::RewardType{};
    double RewardValue = 0.0;
    int GroupReward = 0;

    std::string GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const FieldMap& _value, int _line) override;
};
